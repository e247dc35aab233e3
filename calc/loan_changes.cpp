#include "calc/loan_changes.h"

#include <algorithm>

namespace plimsa {

double RateChangeOutcome::rateAt(int number) const {
    // The last span that starts at or before the payment; spans are in payment order and the
    // first starts at payment 1.
    const auto after = std::upper_bound(
        spans.begin(), spans.end(), number,
        [](int payment, const RateSpan& span) { return payment < span.fromPayment; });
    return after == spans.begin() ? 0.0 : std::prev(after)->annualRate;
}

}  // namespace plimsa
