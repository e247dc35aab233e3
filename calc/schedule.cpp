#include "calc/schedule.h"

#include <algorithm>
#include <cmath>

#include "calc/apr.h"
#include "calc/display_formats.h"
#include "calc/errors.h"
#include "calc/loan_check.h"
#include "calc/messages.h"
#include "calc/rate_text.h"
#include "calc/schedule_extras.h"
#include "calc/schedule_rates.h"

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
    Cents paymentAfter(int, Cents, Cents payment, double) { return payment; }
};

// A loan walked without extras: how many payments it takes, the interest in all, and, for the
// savings and the chart to compare with, the balance after each payment.
struct PlainRun {
    bool keepsBalances = true;
    long long payments = 0;
    Cents interest = 0;
    std::vector<Cents> balances;
};

// Why a walk of the payments stopped short of a repaid loan: the message that says so.
using WalkFault = std::optional<std::string>;

// A loan without extras walked payment by payment, reduced to its balances and interest: the
// rows' own arithmetic.
class LeanWalk {
  public:
    LeanWalk(PlainRun& run, Cents amount, Cents payment, long long lastNumber, RateCourse& rates)
        : run_(run), balance_(amount), payment_(payment), lastNumber_(lastNumber), rates_(rates) {
        if (run.keepsBalances) {
            run.balances.reserve(static_cast<std::size_t>(
                lastNumber > 0 ? lastNumber : std::min<Cents>(amount / payment + 1, 4096)));
        }
    }

    bool done() const { return balance_ == 0 || neverRepaidAt_ != 0; }

    void step(int number) {
        const bool changed = rates_.changeBefore(number, balance_, payment_, lastNumber_);
        const Cents interest = rates_.rule().interestOn(balance_);
        const Cents due = balance_ + interest;
        if (number == lastNumber_ || payment_ >= due) {
            balance_ = 0;
        } else if (changed && interest >= payment_) {
            neverRepaidAt_ = number;
            return;
        } else {
            balance_ -= payment_ - interest;
        }
        run_.interest += interest;
        ++run_.payments;
        if (run_.keepsBalances) {
            run_.balances.push_back(balance_);
        }
    }

    // Why the walk stopped short of a repaid loan, in the builder's words.
    template <typename Builder>
    WalkFault fault(const Builder& builder) const {
        if (neverRepaidAt_ == 0) {
            return std::nullopt;
        }
        return builder.neverRepaid(neverRepaidAt_, rates_.rule());
    }

  private:
    PlainRun& run_;
    Cents balance_;
    Cents payment_;
    long long lastNumber_;
    RateCourse& rates_;
    int neverRepaidAt_ = 0;
};

class Builder {
  public:
    Builder(const Loan& loan, const FormatSettings& settings)
        : loan_(loan),
          settings_(settings),
          periodsPerYear_(periodsPerYear(loan.period)),
          rule_(loan.annualRate, periodsPerYear_) {}

    // The interest at the loan's own rate.
    const InterestRule& rule() const { return rule_; }

    // Fills the rows up to the last payment, with the totals and the yearly summary, each
    // payment carrying the extras due with it and the rate in force; under
    // ExtraEffect::LowerPayment the payment falls after a yearly extra or a lump sum.
    template <typename Extras>
    WalkFault fillRows(Schedule& schedule, long long lastNumber, Extras& extras,
                       RateCourse& rates) const {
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
                return translated(messages::kTooManyPayments);
            }
            if (number > 1 && dated) {
                date = dateAfter(date, number);
            }
            const bool changed = rates.changeBefore(number, balance, payment, lastNumber);
            ScheduleRow& row = schedule.rows.emplace_back();
            row.number = number;
            if (dated) {
                row.date = date;
            }
            ScheduleAmounts& amounts = row.amounts;
            amounts.interest = rates.rule().interestOn(balance);
            const Cents owed = balance + amounts.interest;
            if (number == lastNumber || payment >= owed) {
                amounts.paid = owed;
                amounts.principal = balance;
            } else {
                if (changed && amounts.interest >= payment) {
                    return neverRepaid(number, rates.rule());
                }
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
                return std::nullopt;
            }
            payment = extras.paymentAfter(number, balance, payment, rates.rule().annualRate());
        }
    }

    // The rows of the schedule without extras reduced to their balances and interest, the rows'
    // own arithmetic.
    WalkFault plainBalances(PlainRun& run, Cents amount, Cents payment, long long lastNumber,
                            RateCourse& rates) const {
        LeanWalk walk(run, amount, payment, lastNumber, rates);
        for (int number = 1; !walk.done(); ++number) {
            if (number > kMaxSchedulePayments) {
                return translated(messages::kTooManyPayments);
            }
            walk.step(number);
        }
        return walk.fault(*this);
    }

    // Two such walks side by side, payment by payment: each payment's arithmetic waits on the one
    // before, so two independent loans take hardly longer together than one alone.
    std::pair<WalkFault, WalkFault> plainBalancesSideBySide(LeanWalk& first,
                                                            LeanWalk& second) const {
        for (int number = 1; !first.done() || !second.done(); ++number) {
            if (number > kMaxSchedulePayments) {
                const auto tooMany = [](const LeanWalk& walk) -> WalkFault {
                    return walk.done() ? std::nullopt
                                       : WalkFault(translated(messages::kTooManyPayments));
                };
                return {tooMany(first), tooMany(second)};
            }
            if (!first.done()) {
                first.step(number);
            }
            if (!second.done()) {
                second.step(number);
            }
        }
        return {first.fault(*this), second.fault(*this)};
    }

    // A kept payment that no longer covers the interest at a new rate.
    std::string neverRepaid(int number, const InterestRule& rule) const {
        return withArguments(
            messages::kNeverRepaidAtRate,
            {countFormat(number, settings_), rateText(rule.annualRate(), settings_)});
    }

  private:
    static std::size_t expectedRows(Cents amount, Cents payment, long long lastNumber) {
        return static_cast<std::size_t>(
            lastNumber > 0 ? lastNumber : std::min<Cents>(amount / payment + 1, 4096));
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
    const FormatSettings& settings_;
    const int periodsPerYear_;
    const InterestRule rule_;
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
    if (terms.lastNumber != 1 && terms.payment <= builder.rule().interestOn(terms.amount)) {
        terms.fault = builder.rule().withinACentOfTheInterest(terms.amount, terms.payment)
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

// The loans a schedule with extras or rate changes is measured against, walked without extras.
struct ComparedLoans {
    // The last payment of the loan without changes and extras, over whose payments left a
    // recomputed payment is spread.
    long long lastNumberWithoutChanges = 0;
    // The loan without extras (with the rate changes), which the extras' savings are counted
    // against; only with extras.
    std::optional<PlainRun> without;
};

// Walks them: the loan without changes and extras when a payment is recomputed, or when it is
// itself the loan without extras; the loan with changes and without extras when there are
// extras. The message of a walk that stops short of a repaid loan.
WalkFault walkWithoutExtras(const Builder& builder, const Loan& loan, const CheckedTerms& terms,
                            const PlacedRateChanges& placed, ComparedLoans& compared) {
    const bool extras = loan.extras.any();
    const bool changes = !placed.changes.empty();
    const bool recomputes =
        changes && loan.rateChanges.effect == RateChangeEffect::RecomputePayment;
    const PlacedRateChanges noChanges;
    RateCourse ownRate(loan, noChanges, 0);
    std::optional<PlainRun> plain;
    std::optional<PlainRun>& without = compared.without;
    const auto walkWithout = [&](long long lastNumberWithoutChanges) {
        without.emplace();
        RateCourse rates(loan, placed, lastNumberWithoutChanges);
        return builder.plainBalances(*without, terms.amount, terms.payment,
                                     recomputes ? lastNumberWithoutChanges : terms.lastNumber,
                                     rates);
    };
    WalkFault fault;
    if (extras && !changes) {
        plain.emplace();
        fault =
            builder.plainBalances(*plain, terms.amount, terms.payment, terms.lastNumber, ownRate);
    } else if (extras && recomputes && terms.lastNumber > 0) {
        // The loan without changes ends with the years' last payment unless its payment clears
        // it sooner: both loans are walked side by side on that guess, and the one with changes
        // again in the rare case it was wrong.
        plain.emplace();
        plain->keepsBalances = false;
        without.emplace();
        RateCourse rates(loan, placed, terms.lastNumber);
        LeanWalk walkPlain(*plain, terms.amount, terms.payment, terms.lastNumber, ownRate);
        LeanWalk walkChanged(*without, terms.amount, terms.payment, terms.lastNumber, rates);
        auto [plainFault, changedFault] = builder.plainBalancesSideBySide(walkPlain, walkChanged);
        if (!plainFault && plain->payments != terms.lastNumber) {
            changedFault = walkWithout(plain->payments);
        }
        fault = plainFault ? std::move(plainFault) : std::move(changedFault);
    } else if (recomputes) {
        plain.emplace();
        plain->keepsBalances = false;
        fault =
            builder.plainBalances(*plain, terms.amount, terms.payment, terms.lastNumber, ownRate);
        if (!fault && extras) {
            fault = walkWithout(plain->payments);
        }
    } else if (extras) {
        fault = walkWithout(terms.lastNumber);
    }
    compared.lastNumberWithoutChanges = plain ? plain->payments : terms.lastNumber;
    if (extras && !changes) {
        without = std::move(plain);
    }
    return fault;
}

// What the extras did, against the loan without them.
void recordExtras(Schedule& schedule, const ExtraRun& run, PlainRun without) {
    ExtraOutcome outcome;
    outcome.savings = savingsAgainst(without, schedule, run.loweredPayment());
    outcome.balancesWithout = std::move(without.balances);
    run.recordIn(outcome);
    schedule.extras = std::move(outcome);
}

// The first fault of the loan's plan: its extras', then its changes' and fees'.
std::optional<std::string> firstPlanFault(const Loan& loan) {
    if (auto fault = firstExtraFault(loan.extras, loan.period)) {
        return fault;
    }
    return firstLoanChangeFault(loan.rateChanges, loan.fees);
}

// The plan's faults judged before any payment is walked at its rates, and two changes that
// fall at one payment.
std::optional<std::string> firstRateChangesFault(const Loan& loan, const PlacedRateChanges& placed,
                                                 const FormatSettings& settings) {
    if (auto fault = firstPlanFault(loan)) {
        return fault;
    }
    if (placed.sharedPayment) {
        return withArguments(messages::kRateChangesAtOnePayment,
                             {countFormat(*placed.sharedPayment, settings)});
    }
    return std::nullopt;
}

}  // namespace

ScheduleOutcome buildSchedule(const Loan& loan, const FormatSettings& settings) {
    const Builder builder(loan, settings);
    const CheckedTerms terms = checkTerms(loan, builder);
    if (terms.fault) {
        return withMessage(*terms.fault);
    }
    const auto withFault = [](std::string message) {
        return ScheduleOutcome{std::nullopt, std::move(message)};
    };
    const auto planFault = [&loan] { return firstPlanFault(loan); };
    const PlacedRateChanges placed =
        loan.rateChanges.any() ? placeRateChanges(loan) : PlacedRateChanges{};
    const bool recomputes =
        !placed.changes.empty() && loan.rateChanges.effect == RateChangeEffect::RecomputePayment;
    const bool extras = loan.extras.any();
    const bool lowers = extras && loan.extras.effect == ExtraEffect::LowerPayment;
    // A plan with rate changes is judged before any payment is walked at its rates; otherwise
    // once the loan's own rows are known to be within the limit.
    const bool judgedFirst = extras || loan.rateChanges.any();
    if (loan.rateChanges.any()) {
        if (auto fault = firstRateChangesFault(loan, placed, settings)) {
            return withFault(std::move(*fault));
        }
    }

    ComparedLoans compared;
    if (auto fault = walkWithoutExtras(builder, loan, terms, placed, compared)) {
        return withFault(std::move(*fault));
    }
    if (extras && !loan.rateChanges.any()) {
        if (auto fault = planFault()) {
            return withFault(std::move(*fault));
        }
    }
    std::optional<PlainRun>& without = compared.without;
    const long long lastNumberWithoutChanges = compared.lastNumberWithoutChanges;
    const long long lastNumberOfChanges = recomputes ? lastNumberWithoutChanges : terms.lastNumber;

    Schedule schedule = scheduleOf(loan, terms);
    RateCourse rates(loan, placed, lastNumberWithoutChanges);
    std::optional<ExtraRun> run;
    WalkFault fault;
    if (without) {
        // The last payment as without extras: the years' when given; and when the payment is to
        // fall, the last payment without extras, by which each lowered payment repays the loan.
        const long long lastNumberWithout = without->payments;
        run.emplace(loan, lastNumberWithout);
        fault = builder.fillRows(schedule, lowers ? lastNumberWithout : lastNumberOfChanges, *run,
                                 rates);
    } else {
        NoExtras none;
        fault = builder.fillRows(schedule, lastNumberOfChanges, none, rates);
    }
    if (fault) {
        return withFault(std::move(*fault));
    }
    if (!judgedFirst) {
        if (auto planFaultText = planFault()) {
            return withFault(std::move(*planFaultText));
        }
    }

    if (run) {
        recordExtras(schedule, *run, std::move(*without));
    }
    if (loan.rateChanges.any()) {
        schedule.rateChanges = rates.outcome();
    }
    if (loan.fees.any()) {
        schedule.cost = loanCost(schedule);
    }
    return ScheduleOutcome{std::move(schedule), {}};
}

}  // namespace plimsa
