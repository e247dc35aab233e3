/*
 * Judges a plan of rate changes and fees, and finds the rate in force for a payment.
 * loanChangeRangeFaults goes through the changes in list order, each one's place before its rate,
 * then through the two fees, and collects the faults as it meets them; firstLoanChangeFault makes
 * the same pass and keeps the first reason. The caller's quote function words a place that is out
 * of range, so typed entries and a stored plan share one set of rules.
 */
#include "calc/loan_changes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "calc/entry_reading.h"
#include "calc/limits.h"
#include "calc/messages.h"

namespace plimsa {

bool isRateChangePaymentNumber(int number) {
    return number >= 2 && number <= kMaxSchedulePayments;
}

double RateChangeOutcome::rateAt(int number) const {
    // The last span that starts at or before the payment; spans are in payment order and the
    // first starts at payment 1.
    const auto after = std::upper_bound(
        spans.begin(), spans.end(), number,
        [](int payment, const RateSpan& span) { return payment < span.fromPayment; });
    // With spans from payments 1, 61 and 121, payment 100 finds 121 as the first later start and
    // steps back to the rate of 61. When no span starts at or before the payment, as with no
    // spans, there is nothing to step back to and the rate is 0.
    return after == spans.begin() ? 0.0 : std::prev(after)->annualRate;
}

std::vector<LoanChangeRangeFault> loanChangeRangeFaults(const RateChanges& changes,
                                                        const Fees& fees,
                                                        const LoanChangeQuote& quote) {
    std::vector<LoanChangeRangeFault> faults;
    const auto fault = [&faults](LoanChangeField field, std::size_t change, std::string reason) {
        faults.push_back(LoanChangeRangeFault{field, change, std::move(reason)});
    };
    const auto& list = changes.changes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Index 100 is the 101st change. Its fault ends the pass, so its own values, the changes
        // after it and both fees go unjudged.
        if (i == static_cast<std::size_t>(kMaxRateChanges)) {
            fault(LoanChangeField::RateChangeAt, i, translated(messages::kTooManyRateChanges));
            faults.back().endsThePlan = true;
            return faults;
        }
        const RateChange& change = list[i];
        if (const auto* number = std::get_if<int>(&change.at)) {
            // Only earlier changes are searched, so of two changes at payment 61 the later one
            // gets the fault. A dated change holds no number and never matches.
            const auto atSameNumber = [number](const RateChange& earlier) {
                const auto* other = std::get_if<int>(&earlier.at);
                return other != nullptr && *other == *number;
            };
            if (!isRateChangePaymentNumber(*number)) {
                fault(LoanChangeField::RateChangeAt, i,
                      withArguments(messages::kRateChangePaymentNumber,
                                    {quote(LoanChangeField::RateChangeAt, i)}));
            } else if (std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i),
                                   atSameNumber)) {
                fault(LoanChangeField::RateChangeAt, i,
                      withArguments(messages::kRateChangesAtOnePayment, {std::to_string(*number)}));
            }
        } else if (!isScheduleDate(std::get<CivilDate>(change.at))) {
            fault(LoanChangeField::RateChangeAt, i,
                  withArguments(messages::kRateChangePlace,
                                {quote(LoanChangeField::RateChangeAt, i)}));
        }
        // Written as "in range" so that a NaN, which compares false, is out of it.
        if (!(change.annualRate > 0.0 && change.annualRate < 100.0)) {
            fault(LoanChangeField::RateChangeRate, i, translated(messages::kRate));
        }
    }
    for (const auto& [cents, field] : {std::pair{fees.atStart, LoanChangeField::StartFee},
                                       std::pair{fees.perPayment, LoanChangeField::PaymentFee}}) {
        // Zero passes as no fee, while the limit itself is already too large.
        if (cents < 0 || cents >= kAmountLimitCents) {
            fault(field, 0,
                  translated(cents < 0 ? messages::kFeeNegative : messages::kFeeTooLarge));
        }
    }
    return faults;
}

std::optional<std::string> firstLoanChangeFault(const RateChanges& changes, const Fees& fees) {
    // The field can be ignored because the pass asks for a quote only for a change's place.
    const auto quote = [&changes](LoanChangeField, std::size_t change) {
        return paymentPlaceText(changes.changes[change].at);
    };
    std::vector<LoanChangeRangeFault> faults = loanChangeRangeFaults(changes, fees, quote);
    if (faults.empty()) {
        return std::nullopt;
    }
    return std::move(faults.front().reason);
}

}  // namespace plimsa
