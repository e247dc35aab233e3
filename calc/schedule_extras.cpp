/*
 * Works out, payment by payment, what is paid beyond the regular part and whether the regular
 * payment changes afterwards. ExtraRun asks ExtraWalk what is due, caps it at what is still owed
 * and reports back what was paid, so the walk can mark which extras took effect. Each call leans
 * on state left by the one before: dueWith, then paid, and applyExtras before paymentAfter, in the
 * order of the payments.
 */
#include "calc/schedule_extras.h"

#include <algorithm>
#include <variant>

#include "calc/schedule_rates.h"

namespace plimsa {

ExtraWalk::ExtraWalk(const ExtraPayments& plan, Period period)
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
    // The lists hold indexes into the plan, so lumpSumsPaid_ keeps the plan's order. The cursors
    // in dueWith need the ascending order: they stop at the first sum not yet due.
    std::stable_sort(byNumber_.begin(), byNumber_.end(), [this](std::size_t a, std::size_t b) {
        return std::get<int>(plan_.lumpSums[a].at) < std::get<int>(plan_.lumpSums[b].at);
    });
    std::stable_sort(byDate_.begin(), byDate_.end(), [this](std::size_t a, std::size_t b) {
        return std::get<CivilDate>(plan_.lumpSums[a].at) <
               std::get<CivilDate>(plan_.lumpSums[b].at);
    });
}

ExtraWalk::Due ExtraWalk::dueWith(int number, const CivilDate* date) {
    Due due;
    lumpSumsNow_.clear();
    everyPaymentNow_ = plan_.everyPayment > 0 && number >= plan_.everyPaymentFrom;
    if (everyPaymentNow_) {
        due.total += plan_.everyPayment;
    }
    // With yearlyAt_ 3 and 12 periods a year this holds for payments 3, 15, 27 and so on.
    everyYearNow_ =
        plan_.everyYear > 0 && number >= yearlyAt_ && (number - yearlyAt_) % periodsPerYear_ == 0;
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

// An amount above zero marks all the extras just due as paid, even when the cap cut their total;
// zero marks none.
void ExtraWalk::paid(Cents cents) {
    if (cents <= 0) {
        return;
    }
    everyPaymentPaid_ = everyPaymentPaid_ || everyPaymentNow_;
    everyYearPaid_ = everyYearPaid_ || everyYearNow_;
    for (const std::size_t index : lumpSumsNow_) {
        lumpSumsPaid_[index] = true;
    }
}

void ExtraWalk::recordIn(ExtraOutcome& outcome) const {
    outcome.everyPaymentPaid = everyPaymentPaid_;
    outcome.everyYearPaid = everyYearPaid_;
    outcome.lumpSumsPaid = lumpSumsPaid_;
}

ExtraRun::ExtraRun(const Loan& loan, long long lastNumberWithout)
    : loan_(loan), walk_(loan.extras, loan.period) {
    if (loan.extras.effect == ExtraEffect::LowerPayment) {
        lastNumberWithout_ = lastNumberWithout;
    }
}

void ExtraRun::applyExtras(ScheduleAmounts& amounts, int number, const CivilDate* date,
                           Cents owed) {
    const ExtraWalk::Due due = walk_.dueWith(number, date);
    // With 100000 cents owed, 90000 in the regular part and 25000 due, the extra is 10000.
    amounts.extra = std::min(due.total, owed - amounts.paid);
    walk_.paid(amounts.extra);
    amounts.paid += amounts.extra;
    amounts.principal += amounts.extra;
    lowersNow_ = due.lowersPayment && amounts.extra > 0;
}

// With lastNumberWithout_ 360, a lump sum paid with payment 60 spreads the balance over the 300
// payments after it. At or past the last number none are left to spread it over, so the payment
// stays.
Cents ExtraRun::paymentAfter(int number, Cents balance, Cents payment, double annualRate) {
    if (!lowersNow_ || !lastNumberWithout_ || *lastNumberWithout_ <= number) {
        return payment;
    }
    loweredPayment_ =
        recomputedPayment(balance, annualRate, loan_.period, *lastNumberWithout_ - number, payment);
    return *loweredPayment_;
}

}  // namespace plimsa
