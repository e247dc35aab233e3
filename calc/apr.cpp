#include "calc/apr.h"

#include <algorithm>
#include <cmath>

#include "calc/extended.h"
#include "calc/schedule.h"

namespace plimsa {

namespace {

// The present value in cents of the payments and their fees at the discount factor v = 1 / (1 +
// i), and its derivative by v, by Horner's rule from the last payment back.
struct PresentValue {
    Extended value = 0;
    Extended slope = 0;
};

PresentValue presentValueAt(const Schedule& schedule, Extended v) {
    const auto fee = static_cast<Extended>(schedule.loan.fees.perPayment);
    Extended sum = 0;    // sum of c_t v^(t-1)
    Extended slope = 0;  // its derivative
    for (auto row = schedule.rows.rbegin(); row != schedule.rows.rend(); ++row) {
        slope = slope * v + sum;
        sum = sum * v + (static_cast<Extended>(row->amounts.paid) + fee);
    }
    return PresentValue{v * sum, sum + v * slope};
}

}  // namespace

std::optional<double> annualPercentageRate(const Schedule& schedule) {
    const Cents lent = schedule.amountCents - schedule.loan.fees.atStart;
    if (lent <= 0 || schedule.rows.empty()) {
        return std::nullopt;
    }
    const auto target = static_cast<Extended>(lent);
    // The present value rises with v and is convex: from any v where it is at least the target,
    // Newton's steps fall towards the root without passing it, so they stop when a step no
    // longer lowers v. At the lowest rate the loan runs at, the payments are worth about the
    // amount, and with fees more, which is a near start; at v = 1 (no interest) they are worth
    // all that is paid, at least the amount, which is a sure one.
    double lowestRate = schedule.loan.annualRate;
    if (schedule.rateChanges) {
        for (const RateSpan& span : schedule.rateChanges->spans) {
            lowestRate = std::min(lowestRate, span.annualRate);
        }
    }
    const int periods = periodsPerYear(schedule.loan.period);
    Extended v = 1 / (1 + static_cast<Extended>(lowestRate) / (periods * 100));
    PresentValue at = presentValueAt(schedule, v);
    if (!(at.value >= target)) {
        v = 1;
        at = presentValueAt(schedule, v);
    }
    // A step below a part in 10^17 of v no longer moves the rate as a double holds it.
    for (int step = 0; step < 200 && at.slope > 0; ++step) {
        const Extended next = v - (at.value - target) / at.slope;
        if (!(next < v) || !(next > 0)) {
            break;
        }
        const bool settled = v - next < v * 1e-17L;
        v = next;
        if (settled) {
            break;
        }
        at = presentValueAt(schedule, v);
    }
    return static_cast<double>((1 / v - 1) * periods * 100);
}

LoanCost loanCost(const Schedule& schedule) {
    LoanCost cost;
    const Fees& fees = schedule.loan.fees;
    cost.fees = fees.atStart + fees.perPayment * static_cast<Cents>(schedule.rows.size());
    cost.totalCost = schedule.totals.paid + cost.fees;
    cost.apr = annualPercentageRate(schedule);
    return cost;
}

}  // namespace plimsa
