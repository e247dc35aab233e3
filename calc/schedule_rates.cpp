/*
 * Places a loan's rate changes on payment numbers and carries them out as the schedule is walked.
 * placeRateChanges turns dates into numbers and sorts; RateCourse then steps through that list
 * once, switching the interest rule at each change and either recomputing the payment or freeing
 * the last payment number. Its cursor waits for the exact number of the next change, so the walk
 * must ask at every payment, in order.
 */
#include "calc/schedule_rates.h"

#include <algorithm>
#include <variant>

#include "calc/annuity.h"
#include "calc/errors.h"
#include "calc/schedule.h"

namespace plimsa {

Cents recomputedPayment(Cents balance, double annualRate, Period period, long long payments,
                        Cents current) {
    if (payments < 1) {
        return current;
    }
    // A failure of the formula arrives as EMathError; the payment then stays as it was.
    try {
        const double amount = toStoredDouble(Checked(centsValue(balance)));
        // Percent a year becomes a fraction a period: 6 with 12 periods gives 0.005.
        const double periodicRate =
            toStoredDouble(Checked(annualRate) / (periodsPerYear(period) * 100));
        const Checked q = presentValueFactor(periodicRate, static_cast<double>(payments));
        return centsOf(toStoredDouble(annuityPayment(amount, periodicRate, q)));
    } catch (const EMathError&) {
        return current;
    }
}

long long firstPaymentOnOrAfter(const CivilDate& first, Period period, const CivilDate& date) {
    if (date <= first) {
        return 1;
    }
    if (period != Period::Monthly) {
        const long long step = period == Period::Weekly ? 7 : 14;
        const long long days = daysSinceEpoch(date) - daysSinceEpoch(first);
        // Rounds the days up to whole steps: 15 days at a step of 14 give (15 + 13) / 14 + 1 = 3,
        // the payment on day 28.
        return (days + step - 1) / step + 1;
    }
    // Payment m + 1 falls in the month m months after the first's; the one after it is in the
    // next month, past the date.
    const long long months =
        (static_cast<long long>(date.year) - first.year) * 12 + (date.month - first.month);
    // With the first payment on 15 January, 31 March is 2 months on; 15 March lies before it, so
    // the answer is payment 4, on 15 April.
    return addMonths(first, months) < date ? months + 2 : months + 1;
}

PlacedRateChanges placeRateChanges(const Loan& loan) {
    PlacedRateChanges placed;
    const std::vector<RateChange>& plan = loan.rateChanges.changes;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        long long number = 0;
        if (const int* at = std::get_if<int>(&plan[i].at)) {
            number = *at;
        } else if (loan.firstPaymentDate) {
            number = firstPaymentOnOrAfter(*loan.firstPaymentDate, loan.period,
                                           std::get<CivilDate>(plan[i].at));
        } else {
            continue;  // a dated change in a schedule without dates takes no effect
        }
        placed.changes.push_back(PlacedRateChange{number, plan[i].annualRate, i});
    }
    std::stable_sort(
        placed.changes.begin(), placed.changes.end(),
        [](const PlacedRateChange& a, const PlacedRateChange& b) { return a.number < b.number; });
    // Sorting has put equal numbers side by side, so this finds the lowest number that two changes
    // share.
    const auto shared = std::adjacent_find(
        placed.changes.begin(), placed.changes.end(),
        [](const PlacedRateChange& a, const PlacedRateChange& b) { return a.number == b.number; });
    if (shared != placed.changes.end()) {
        placed.sharedPayment = shared->number;
    }
    return placed;
}

RateCourse::RateCourse(const Loan& loan, const PlacedRateChanges& placed,
                       long long lastNumberWithoutChanges)
    : loan_(loan),
      placed_(placed),
      lastNumberWithoutChanges_(lastNumberWithoutChanges),
      applied_(loan.rateChanges.changes.size()) {
    const int periods = periodsPerYear(loan.period);
    rules_.reserve(placed.changes.size() + 1);
    rules_.emplace_back(loan.annualRate, periods);
    for (const PlacedRateChange& change : placed.changes) {
        rules_.emplace_back(change.annualRate, periods);
    }
    // Taken after the last emplace_back, because a vector that grows can move its elements and
    // leave the pointer dangling.
    rule_ = &rules_.front();
}

void RateCourse::applyNext(int number, Cents balance, Cents& payment, long long& lastNumber) {
    const PlacedRateChange& change = placed_.changes[next_];
    ++next_;
    // rules_ starts with the loan's own rate, so the rule of change i is at i + 1, which is next_
    // after the step above.
    rule_ = &rules_[next_];
    RateChangeApplied& applied = applied_[change.planIndex];
    applied.fromPayment = number;
    if (loan_.rateChanges.effect == RateChangeEffect::KeepPayment) {
        lastNumber = 0;
        return;
    }
    // The payment about to be made counts too, hence the + 1: a change at payment 61 of 360 leaves
    // 300.
    payment = recomputedPayment(balance, change.annualRate, loan_.period,
                                lastNumberWithoutChanges_ - number + 1, payment);
    applied.payment = payment;
}

RateChangeOutcome RateCourse::outcome() const {
    RateChangeOutcome outcome;
    outcome.changes = applied_;
    outcome.spans.push_back(RateSpan{1, loan_.annualRate});
    // The first next_ changes are those the walk reached; a change past the loan's end gets no
    // span.
    for (std::size_t i = 0; i < next_; ++i) {
        const PlacedRateChange& change = placed_.changes[i];
        outcome.spans.push_back(RateSpan{static_cast<int>(change.number), change.annualRate});
    }
    return outcome;
}

}  // namespace plimsa
