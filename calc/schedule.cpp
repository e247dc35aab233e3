#include "calc/schedule.h"

#include <algorithm>
#include <cmath>

#include "calc/annuity.h"
#include "calc/errors.h"
#include "calc/loan_check.h"
#include "calc/messages.h"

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

// The extras of a plan payment by payment, in the order of the payments: which are due with
// each, and which of them paid anything.
class ExtraWalk {
  public:
    // What is due with a payment beyond the regular part, before the cap at what is owed.
    struct Due {
        Cents total = 0;
        bool lowersPayment = false;  // a yearly extra or a lump sum is among it
    };

    ExtraWalk(const ExtraPayments& plan, Period period)
        : plan_(plan),
          periodsPerYear_(periodsPerYear(period)),
          yearlyAt_(plan.paymentOfTheYear(period)),
          lumpSumsPaid_(plan.lumpSums.size(), false) {
        for (std::size_t i = 0; i < plan.lumpSums.size(); ++i) {
            if (plan.lumpSums[i].amount <= 0) {
                continue;
            }
            (std::holds_alternative<int>(plan.lumpSums[i].at) ? byNumber_ : byDate_).push_back(i);
        }
        std::stable_sort(byNumber_.begin(), byNumber_.end(), [this](std::size_t a, std::size_t b) {
            return std::get<int>(plan_.lumpSums[a].at) < std::get<int>(plan_.lumpSums[b].at);
        });
        std::stable_sort(byDate_.begin(), byDate_.end(), [this](std::size_t a, std::size_t b) {
            return std::get<CivilDate>(plan_.lumpSums[a].at) <
                   std::get<CivilDate>(plan_.lumpSums[b].at);
        });
    }

    // The extras due with payment `number`, made on `date` (null without dates): called once
    // for each payment, in order. A lump sum at a date comes with the first payment on or after
    // it.
    Due at(int number, const CivilDate* date) {
        Due due;
        lumpSumsNow_.clear();
        everyPaymentNow_ = plan_.everyPayment > 0 && number >= plan_.everyPaymentFrom;
        if (everyPaymentNow_) {
            due.total += plan_.everyPayment;
        }
        everyYearNow_ = plan_.everyYear > 0 && number >= yearlyAt_ &&
                        (number - yearlyAt_) % periodsPerYear_ == 0;
        if (everyYearNow_) {
            due.total += plan_.everyYear;
            due.lowersPayment = true;
        }
        const auto take = [&](std::size_t index) {
            lumpSumsNow_.push_back(index);
            due.total += plan_.lumpSums[index].amount;
            due.lowersPayment = true;
        };
        for (; nextByNumber_ < byNumber_.size() &&
               std::get<int>(plan_.lumpSums[byNumber_[nextByNumber_]].at) <= number;
             ++nextByNumber_) {
            take(byNumber_[nextByNumber_]);
        }
        for (; date && nextByDate_ < byDate_.size() &&
               std::get<CivilDate>(plan_.lumpSums[byDate_[nextByDate_]].at) <= *date;
             ++nextByDate_) {
            take(byDate_[nextByDate_]);
        }
        return due;
    }

    // The extras last due paid `cents` of themselves.
    void paid(Cents cents) {
        if (cents <= 0) {
            return;
        }
        everyPaymentPaid_ = everyPaymentPaid_ || everyPaymentNow_;
        everyYearPaid_ = everyYearPaid_ || everyYearNow_;
        for (const std::size_t index : lumpSumsNow_) {
            lumpSumsPaid_[index] = true;
        }
    }

    void recordIn(ExtraOutcome& outcome) const {
        outcome.everyPaymentPaid = everyPaymentPaid_;
        outcome.everyYearPaid = everyYearPaid_;
        outcome.lumpSumsPaid = lumpSumsPaid_;
    }

  private:
    const ExtraPayments& plan_;
    const int periodsPerYear_;
    const int yearlyAt_;
    // The lump sums above zero, in the order they fall due.
    std::vector<std::size_t> byNumber_;
    std::vector<std::size_t> byDate_;
    std::size_t nextByNumber_ = 0;
    std::size_t nextByDate_ = 0;
    // The extras due with the payment last asked about.
    bool everyPaymentNow_ = false;
    bool everyYearNow_ = false;
    std::vector<std::size_t> lumpSumsNow_;
    bool everyPaymentPaid_ = false;
    bool everyYearPaid_ = false;
    std::vector<bool> lumpSumsPaid_;
};

// How a schedule with extras runs: the plan, and when it lowers the payment, the last payment
// number of the same loan without extras, by which every lowered payment repays the balance.
struct ExtraRun {
    ExtraWalk walk;
    std::optional<long long> lastNumberWithout;
    std::optional<Cents> loweredPayment;  // the payment after the last change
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
    // the rows would pass the limit. With `extras`, each payment carries the extras due with it,
    // and under ExtraEffect::LowerPayment the payment falls after a yearly extra or a lump sum.
    bool fillRows(Schedule& schedule, long long lastNumber, ExtraRun* extras = nullptr) const {
        Cents balance = schedule.amountCents;
        Cents payment = schedule.scheduledPaymentCents;
        const auto expected = static_cast<std::size_t>(
            lastNumber > 0 ? lastNumber : std::min<Cents>(balance / payment + 1, 4096));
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
            const Cents due = balance + amounts.interest;
            if (number == lastNumber || payment >= due) {
                amounts.paid = due;
                amounts.principal = balance;
            } else {
                amounts.paid = payment;
                amounts.principal = payment - amounts.interest;
            }
            ExtraWalk::Due extraDue;
            if (extras != nullptr) {
                // An extra never pays more than is owed.
                extraDue = extras->walk.at(number, dated ? &date : nullptr);
                amounts.extra = std::min(extraDue.total, due - amounts.paid);
                extras->walk.paid(amounts.extra);
                amounts.paid += amounts.extra;
                amounts.principal += amounts.extra;
            }
            balance -= amounts.principal;
            amounts.balance = balance;
            totals.extendBy(amounts);
            if (year.firstPayment == 0) {
                year.year = static_cast<int>(schedule.years.size()) + 1;
                year.firstPayment = number;
                year.firstDate = row.date;
            }
            year.lastPayment = number;
            year.amounts.extendBy(amounts);
            if (number - year.firstPayment + 1 == periodsPerYear_ || balance == 0) {
                year.lastDate = row.date;
                schedule.years.push_back(year);
                year = ScheduleYear{};
            }
            if (balance == 0) {
                schedule.totals = totals;
                return true;
            }
            if (extras != nullptr && extras->lastNumberWithout && extraDue.lowersPayment &&
                amounts.extra > 0 && *extras->lastNumberWithout > number) {
                payment = loweredPayment(balance, *extras->lastNumberWithout - number, payment);
                extras->loweredPayment = payment;
            }
        }
    }

    // The payment that repays `balance` over `payments` payments, by the Calculate command's
    // formula, rounded to the cent as the shown payment is; `current` where the formula fails.
    Cents loweredPayment(Cents balance, long long payments, Cents current) const {
        try {
            const double amount = toStoredDouble(Checked(centsValue(balance)));
            const double periodicRate =
                toStoredDouble(Checked(loan_.annualRate) / (periodsPerYear_ * 100));
            const Checked q = presentValueFactor(periodicRate, static_cast<double>(payments));
            return centsOf(toStoredDouble(annuityPayment(amount, periodicRate, q)));
        } catch (const EMathError&) {
            return current;
        }
    }

  private:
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

// The schedule of the loan without its extras; its message where it makes none. Without
// `dated`, the rows are left without dates, though a first payment date is still checked.
ScheduleOutcome buildPlainSchedule(const Loan& loan, bool dated = true) {
    if (const auto fault = firstTermFault(loan)) {
        return withMessage(fault->message);
    }
    if (!(loan.amountUnits < kAmountLimitUnits && loan.paymentUnits < kAmountLimitUnits)) {
        return withMessage(messages::kTooLarge);
    }
    if (loan.firstPaymentDate && !isScheduleDate(*loan.firstPaymentDate)) {
        return withMessage(messages::kBadDate);
    }

    const int periods = periodsPerYear(loan.period);
    Schedule schedule;
    schedule.loan = loan;
    if (!dated) {
        schedule.loan.firstPaymentDate.reset();
    }
    schedule.amountCents = centsOf(loan.amountUnits);
    schedule.scheduledPaymentCents = centsOf(loan.paymentUnits);
    if (schedule.amountCents < 1) {
        return withMessage(messages::kAmountBelowCent);
    }
    long long lastNumber = 0;  // none: until the balance is cleared
    if (loan.years) {
        const auto last = lastPaymentNumber(*loan.years, periods);
        if (!last || *last > kMaxSchedulePayments) {
            return withMessage(messages::kTooManyPayments);
        }
        lastNumber = *last;
    }

    const Builder builder(schedule.loan, periods);
    // The interest falls with the balance, so a payment above the first period's interest
    // repays more each period and clears the loan; one at or below it never does.
    if (lastNumber != 1 &&
        schedule.scheduledPaymentCents <= builder.interestOn(schedule.amountCents)) {
        return withMessage(
            builder.withinACentOfTheInterest(schedule.amountCents, schedule.scheduledPaymentCents)
                ? messages::kNeverRepaidByACent
                : messages::kNeverRepaid);
    }
    if (!builder.fillRows(schedule, lastNumber)) {
        return withMessage(messages::kTooManyPayments);
    }
    return ScheduleOutcome{std::move(schedule), {}};
}

ExtraSavings savingsAgainst(const Schedule& without, const Schedule& with,
                            std::optional<Cents> loweredPayment) {
    ExtraSavings savings;
    savings.interest = without.totals.interest - with.totals.interest;
    savings.payments = static_cast<int>(without.rows.size()) - static_cast<int>(with.rows.size());
    savings.time = timeOfPayments(std::max(savings.payments, 0), with.loan.period);
    savings.lastDate = with.rows.back().date;
    savings.payment = loweredPayment;
    savings.extraPaid = with.totals.extra;
    const ExtraPayments& plan = with.loan.extras;
    if (plan.effect == ExtraEffect::LowerPayment && !loweredPayment) {
        // Only a yearly extra or a lump sum lowers the payment (Builder::fillRows).
        const bool lowersAny =
            plan.everyYear > 0 || std::any_of(plan.lumpSums.begin(), plan.lumpSums.end(),
                                              [](const LumpSum& lump) { return lump.amount > 0; });
        savings.paymentKept =
            lowersAny ? PaymentKept::NoneBeforeTheLast : PaymentKept::EveryPaymentOnly;
    }
    return savings;
}

}  // namespace

ScheduleOutcome buildSchedule(const Loan& loan) {
    Loan plain = loan;
    plain.extras = ExtraPayments{};
    // The loan without extras is only compared with, by its balances and its interest, so it
    // goes without dates, which cost a third of its time.
    const bool hasExtras = loan.extras.any();
    ScheduleOutcome outcome = buildPlainSchedule(plain, !hasExtras);
    if (!outcome.schedule) {
        return outcome;
    }
    if (auto fault = firstExtraFault(loan.extras, loan.period)) {
        return ScheduleOutcome{std::nullopt, std::move(*fault)};
    }
    if (!hasExtras) {
        // A plan without an amount changes nothing; its choice of effect is still the loan's.
        outcome.schedule->loan = loan;
        return outcome;
    }
    const Schedule& without = *outcome.schedule;
    const int periods = periodsPerYear(loan.period);
    Schedule schedule;
    schedule.loan = loan;
    schedule.amountCents = without.amountCents;
    schedule.scheduledPaymentCents = without.scheduledPaymentCents;

    // The last payment number as without extras: the years' when given; and when the payment is
    // to fall, the last payment without extras, by which each lowered payment repays the loan.
    long long lastNumber = 0;
    if (loan.years) {
        lastNumber = *lastPaymentNumber(*loan.years, periods);
    }
    ExtraRun run{ExtraWalk(loan.extras, loan.period), std::nullopt, std::nullopt};
    if (loan.extras.effect == ExtraEffect::LowerPayment) {
        run.lastNumberWithout = static_cast<long long>(without.rows.size());
        lastNumber = *run.lastNumberWithout;
    }
    const Builder builder(loan, periods);
    // With the payment of the loan without extras and extras only added, the loan is repaid no
    // later than without them; a lowered payment still repays it by that loan's last payment.
    builder.fillRows(schedule, lastNumber, &run);

    ExtraOutcome extras;
    extras.savings = savingsAgainst(without, schedule, run.loweredPayment);
    extras.balancesWithout.reserve(without.rows.size());
    for (const ScheduleRow& row : without.rows) {
        extras.balancesWithout.push_back(row.amounts.balance);
    }
    run.walk.recordIn(extras);
    schedule.extras = std::move(extras);
    return ScheduleOutcome{std::move(schedule), {}};
}

}  // namespace plimsa
