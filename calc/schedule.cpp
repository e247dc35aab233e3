#include "calc/schedule.h"

#include <algorithm>
#include <cmath>

#include "calc/annuity.h"
#include "calc/errors.h"
#include "calc/loan_check.h"
#include "calc/messages.h"
#include "calc/schedule_extras.h"

namespace plimsa {

namespace {

// The number of the last payment when the years are given: years x periods per year, the next
// whole number when fractional. A count within a billionth of a whole number is that number, so
// that the double 12 x 8.1 = 97.19999999999999 still means 97.2 -> 98, but 12 x 2.5 = 30 stays 30.
std::optional<long long> lastPaymentNumber(double years, int periodsPerYear) {
    if (!(years <= kMaxSchedulePayments)) {
        return std::nullopt;  // too many payments in any case, and n x years could overflow
    }
    const double count = toStoredDouble(Checked(periodsPerYear) * years);
    const double nearest = std::nearbyint(count);
    if (std::fabs(count - nearest) <= 1e-9 * nearest) {
        return static_cast<long long>(nearest);
    }
    return static_cast<long long>(std::ceil(count));
}

// Adds no extras: the schedule of the loan as its terms give it.
struct NoExtras {
    void applyExtras(ScheduleAmounts&, int, const CivilDate*, Cents) {}
    Cents paymentAfter(int, Cents, Cents payment) { return payment; }
};

// The same loan without extras as the savings and the chart compare with it: the balance after
// each payment and the interest in all.
struct PlainRun {
    std::vector<Cents> balances;
    Cents interest = 0;
};

class Builder {
  public:
    Builder(const Loan& loan, int periodsPerYear)
        : loan_(loan),
          periodsPerYear_(periodsPerYear),
          rate_(loan.annualRate),
          divisor_(periodsPerYear * 100),
          perPeriod_(rate_ / divisor_) {}

    // (balance x annual rate) / (100 x periods per year), rounded half away from zero. The
    // product with the periodic rate lies within a few units in the last place of that quotient,
    // so it rounds to the same cent unless it is next to a half; only there is the quotient
    // itself formed. This keeps the division off the chain from one balance to the next.
    Cents interestOn(Cents balance) const {
        const Checked exact(static_cast<Extended>(balance));
        const Extended product = (exact * perPeriod_).value();
        const auto nearest = static_cast<Cents>(std::llrint(product));
        const Extended offHalf = 0.5L - std::fabs(product - static_cast<Extended>(nearest));
        if (offHalf > product * 0x1p-48L) {
            return nearest;
        }
        return roundToCents((exact * rate_) / divisor_);
    }

    // True when the first period's interest, before its rounding to the cent, lies less than a
    // cent from the payment without being equal to it: only the whole cents a schedule pays keep
    // the payment from covering it.
    bool withinACentOfTheInterest(Cents balance, Cents payment) const {
        const Extended exact =
            ((Checked(static_cast<Extended>(balance)) * rate_) / divisor_).value();
        const Extended apart = std::fabs(exact - static_cast<Extended>(payment));
        return apart > 0 && apart < 1;
    }

    // Fills the rows up to the last payment, with the totals and the yearly summary; false when
    // the rows would pass the limit.
    bool fillPlainRows(Schedule& schedule, long long lastNumber) const {
        NoExtras none;
        return fillRows(schedule, lastNumber, none);
    }

    // The same with each payment carrying the extras due with it, and under
    // ExtraEffect::LowerPayment the payment falling after a yearly extra or a lump sum. Passes
    // the limit no sooner than the loan without extras.
    void fillRowsWithExtras(Schedule& schedule, long long lastNumber, ExtraRun& run) const {
        fillRows(schedule, lastNumber, run);
    }

    // The rows of the plain schedule reduced to their balances and interest, the rows' own
    // arithmetic; nothing when they would pass the limit.
    std::optional<PlainRun> plainBalances(Cents amount, Cents payment, long long lastNumber) const {
        PlainRun run;
        run.balances.reserve(expectedRows(amount, payment, lastNumber));
        Cents balance = amount;
        for (int number = 1; balance > 0; ++number) {
            if (number > kMaxSchedulePayments) {
                return std::nullopt;
            }
            const Cents interest = interestOn(balance);
            const Cents due = balance + interest;
            balance -= number == lastNumber || payment >= due ? balance : payment - interest;
            run.interest += interest;
            run.balances.push_back(balance);
        }
        return run;
    }

  private:
    static std::size_t expectedRows(Cents amount, Cents payment, long long lastNumber) {
        return static_cast<std::size_t>(
            lastNumber > 0 ? lastNumber : std::min<Cents>(amount / payment + 1, 4096));
    }

    template <typename Extras>
    bool fillRows(Schedule& schedule, long long lastNumber, Extras& extras) const {
        Cents balance = schedule.amountCents;
        Cents payment = schedule.scheduledPaymentCents;
        const std::size_t expected = expectedRows(balance, payment, lastNumber);
        schedule.rows.reserve(expected);
        schedule.years.reserve(expected / static_cast<std::size_t>(periodsPerYear_) + 1);
        // The sums are kept in locals, which the compiler may hold in registers, not in the
        // schedule, which it must reread after every store into a row.
        ScheduleAmounts totals;
        ScheduleYear year;
        // The date is kept bare and each row's set in place: copies of optional dates through
        // the stack cost more than the row's arithmetic.
        const bool dated = loan_.firstPaymentDate.has_value();
        CivilDate date = loan_.firstPaymentDate.value_or(CivilDate{});
        for (int number = 1;; ++number) {
            if (number > kMaxSchedulePayments) {
                return false;
            }
            if (number > 1 && dated) {
                date = dateAfter(date, number);
            }
            ScheduleRow& row = schedule.rows.emplace_back();
            row.number = number;
            if (dated) {
                row.date = date;
            }
            ScheduleAmounts& amounts = row.amounts;
            amounts.interest = interestOn(balance);
            const Cents owed = balance + amounts.interest;
            if (number == lastNumber || payment >= owed) {
                amounts.paid = owed;
                amounts.principal = balance;
            } else {
                amounts.paid = payment;
                amounts.principal = payment - amounts.interest;
            }
            extras.applyExtras(amounts, number, dated ? &date : nullptr, owed);
            balance -= amounts.principal;
            amounts.balance = balance;
            totals.extendBy(amounts);
            closeYear(schedule.years, year, row);
            if (balance == 0) {
                schedule.totals = totals;
                return true;
            }
            payment = extras.paymentAfter(number, balance, payment);
        }
    }

    // Adds a payment to its year, which is kept once it has a year's payments or the loan ends.
    void closeYear(std::vector<ScheduleYear>& years, ScheduleYear& year,
                   const ScheduleRow& row) const {
        if (year.firstPayment == 0) {
            year.year = static_cast<int>(years.size()) + 1;
            year.firstPayment = row.number;
            year.firstDate = row.date;
        }
        year.lastPayment = row.number;
        year.amounts.extendBy(row.amounts);
        if (row.number - year.firstPayment + 1 == periodsPerYear_ || row.amounts.balance == 0) {
            year.lastDate = row.date;
            years.push_back(year);
            year = ScheduleYear{};
        }
    }

    // The date of payment `number`, from the one before: 7 or 14 days on, or the first date's
    // day of the next month (held to that month's end).
    CivilDate dateAfter(const CivilDate& previous, int number) const {
        switch (loan_.period) {
            case Period::Weekly:
                return addDays(previous, 7);
            case Period::Fortnightly:
                return addDays(previous, 14);
            case Period::Monthly:
                break;
        }
        return addMonths(*loan_.firstPaymentDate, number - 1);
    }

    const Loan& loan_;
    const int periodsPerYear_;
    const Checked rate_;
    const Checked divisor_;
    const Checked perPeriod_;
};

ScheduleOutcome withMessage(const Message& message) {
    return ScheduleOutcome{std::nullopt, translated(message)};
}

}  // namespace

std::optional<TermFault> firstTermFault(const Loan& loan) {
    const LoanTerms terms{loan.amountUnits, loan.annualRate, loan.paymentUnits,
                          loan.years.value_or(0.0)};
    return firstTermFault(terms, loan.years ? std::nullopt : std::optional(Field::Years));
}

namespace {

// The loan's terms in whole cents and its last payment number (0: until the balance is
// cleared), once they passed buildSchedule's checks; or the message of the first that failed.
struct CheckedTerms {
    Cents amount = 0;
    Cents payment = 0;
    long long lastNumber = 0;
    std::optional<Message> fault;
};

CheckedTerms checkTerms(const Loan& loan, const Builder& builder) {
    CheckedTerms terms;
    if (const auto fault = firstTermFault(loan)) {
        terms.fault = fault->message;
        return terms;
    }
    if (!(loan.amountUnits < kAmountLimitUnits && loan.paymentUnits < kAmountLimitUnits)) {
        terms.fault = messages::kTooLarge;
        return terms;
    }
    if (loan.firstPaymentDate && !isScheduleDate(*loan.firstPaymentDate)) {
        terms.fault = messages::kBadDate;
        return terms;
    }
    terms.amount = centsOf(loan.amountUnits);
    terms.payment = centsOf(loan.paymentUnits);
    if (terms.amount < 1) {
        terms.fault = messages::kAmountBelowCent;
        return terms;
    }
    if (loan.years) {
        const auto last = lastPaymentNumber(*loan.years, periodsPerYear(loan.period));
        if (!last || *last > kMaxSchedulePayments) {
            terms.fault = messages::kTooManyPayments;
            return terms;
        }
        terms.lastNumber = *last;
    }
    // The interest falls with the balance, so a payment above the first period's interest
    // repays more each period and clears the loan; one at or below it never does.
    if (terms.lastNumber != 1 && terms.payment <= builder.interestOn(terms.amount)) {
        terms.fault = builder.withinACentOfTheInterest(terms.amount, terms.payment)
                          ? messages::kNeverRepaidByACent
                          : messages::kNeverRepaid;
    }
    return terms;
}

Schedule scheduleOf(const Loan& loan, const CheckedTerms& terms) {
    Schedule schedule;
    schedule.loan = loan;
    schedule.amountCents = terms.amount;
    schedule.scheduledPaymentCents = terms.payment;
    return schedule;
}

ExtraSavings savingsAgainst(const PlainRun& without, const Schedule& with,
                            std::optional<Cents> loweredPayment) {
    ExtraSavings savings;
    savings.interest = without.interest - with.totals.interest;
    savings.payments =
        static_cast<int>(without.balances.size()) - static_cast<int>(with.rows.size());
    savings.time = timeOfPayments(std::max(savings.payments, 0), with.loan.period);
    savings.lastDate = with.rows.back().date;
    savings.payment = loweredPayment;
    savings.extraPaid = with.totals.extra;
    const ExtraPayments& plan = with.loan.extras;
    if (plan.effect == ExtraEffect::LowerPayment && !loweredPayment) {
        // Only a yearly extra or a lump sum lowers the payment (ExtraRun::paymentAfter).
        const bool lowersAny =
            plan.everyYear > 0 || std::any_of(plan.lumpSums.begin(), plan.lumpSums.end(),
                                              [](const LumpSum& lump) { return lump.amount > 0; });
        savings.paymentKept =
            lowersAny ? PaymentKept::NoneBeforeTheLast : PaymentKept::EveryPaymentOnly;
    }
    return savings;
}

}  // namespace

ScheduleOutcome buildSchedule(const Loan& loan, [[maybe_unused]] const FormatSettings& settings) {
    const Builder builder(loan, periodsPerYear(loan.period));
    const CheckedTerms terms = checkTerms(loan, builder);
    if (terms.fault) {
        return withMessage(*terms.fault);
    }
    if (!loan.extras.any()) {
        // A plan without an amount changes nothing; its choice of effect is still the loan's.
        Schedule schedule = scheduleOf(loan, terms);
        if (!builder.fillPlainRows(schedule, terms.lastNumber)) {
            return withMessage(messages::kTooManyPayments);
        }
        if (auto fault = firstExtraFault(loan.extras, loan.period)) {
            return ScheduleOutcome{std::nullopt, std::move(*fault)};
        }
        return ScheduleOutcome{std::move(schedule), {}};
    }
    // The loan without extras is only compared with, by its balances and its interest, so only
    // those are kept of it.
    std::optional<PlainRun> without =
        builder.plainBalances(terms.amount, terms.payment, terms.lastNumber);
    if (!without) {
        return withMessage(messages::kTooManyPayments);
    }
    if (auto fault = firstExtraFault(loan.extras, loan.period)) {
        return ScheduleOutcome{std::nullopt, std::move(*fault)};
    }

    // The last payment number as without extras: the years' when given; and when the payment is
    // to fall, the last payment without extras, by which each lowered payment repays the loan.
    const auto lastNumberWithout = static_cast<long long>(without->balances.size());
    const long long lastNumber =
        loan.extras.effect == ExtraEffect::LowerPayment ? lastNumberWithout : terms.lastNumber;
    ExtraRun run(loan, lastNumberWithout);
    Schedule schedule = scheduleOf(loan, terms);
    // With the payment of the loan without extras and extras only added, the loan is repaid no
    // later than without them; a lowered payment still repays it by that loan's last payment.
    builder.fillRowsWithExtras(schedule, lastNumber, run);

    ExtraOutcome extras;
    extras.savings = savingsAgainst(*without, schedule, run.loweredPayment());
    extras.balancesWithout = std::move(without->balances);
    run.recordIn(extras);
    schedule.extras = std::move(extras);
    return ScheduleOutcome{std::move(schedule), {}};
}

}  // namespace plimsa
