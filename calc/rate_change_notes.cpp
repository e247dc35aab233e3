/*
 * Explains each planned rate change by pairing the loan's plan with the outcomes recorded in the
 * schedule, index by index. rateChangeNotes makes one entry per planned change, and
 * rateChangeSentences starts from that list and fills the entries left empty. The empty string is
 * the signal between the two for a change that took effect, so a note's message must not be empty
 * text.
 */
#include "calc/rate_change_notes.h"

#include <variant>

#include "calc/cents.h"
#include "calc/display_formats.h"
#include "calc/messages.h"
#include "calc/rate_text.h"

namespace plimsa {

namespace {

std::string paymentNumber(int number, const FormatSettings& settings) {
    return countFormat(static_cast<Extended>(number), settings);
}

// A change placed by payment number can only have gone unreached. For one placed by date the
// loan's first payment date decides the reason: without it the payments have no dates to set the
// change against.
std::string notApplied(const RateChange& change, const Schedule& schedule,
                       const FormatSettings& settings, const DateText& dateText) {
    if (const auto* number = std::get_if<int>(&change.at)) {
        return withArguments(messages::kRateChangeNeverReached, {paymentNumber(*number, settings)});
    }
    return withArguments(schedule.loan.firstPaymentDate ? messages::kRateChangeNeverReachedDate
                                                        : messages::kRateChangeUndated,
                         {dateText(std::get<CivilDate>(change.at))});
}

// The outcome of the plan's change `index`, or nothing where the schedule says none.
const RateChangeApplied* appliedOf(const Schedule& schedule, std::size_t index) {
    // Needs schedule.rateChanges to hold a value, which rateChangeNotes checks before its loop.
    // The pointer returned points into the schedule and is valid only while that is unchanged.
    const std::vector<RateChangeApplied>& applied = schedule.rateChanges->changes;
    return index < applied.size() ? &applied[index] : nullptr;
}

}  // namespace

std::vector<std::string> rateChangeNotes(const Schedule& schedule, const FormatSettings& settings,
                                         const DateText& dateText) {
    std::vector<std::string> notes;
    if (!schedule.rateChanges) {
        return notes;
    }
    const std::vector<RateChange>& plan = schedule.loan.rateChanges.changes;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const RateChangeApplied* applied = appliedOf(schedule, i);
        const bool tookEffect = applied != nullptr && applied->fromPayment.has_value();
        // The empty string holds the change's place, so that entry i keeps matching change i of
        // the plan.
        notes.push_back(tookEffect ? std::string()
                                   : notApplied(plan[i], schedule, settings, dateText));
    }
    return notes;
}

std::vector<std::string> rateChangeSentences(const Schedule& schedule,
                                             const FormatSettings& settings,
                                             const DateText& dateText) {
    std::vector<std::string> sentences = rateChangeNotes(schedule, settings, dateText);
    const std::vector<RateChange>& plan = schedule.loan.rateChanges.changes;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (!sentences[i].empty()) {
            continue;
        }
        // An empty entry means rateChangeNotes found an outcome with fromPayment set, so neither
        // dereference needs a check. Without recorded outcomes the list is empty and this is not
        // reached.
        const RateChangeApplied& applied = *appliedOf(schedule, i);
        const std::string from = paymentNumber(*applied.fromPayment, settings);
        const std::string rate = rateText(plan[i].annualRate, settings);
        sentences[i] = applied.payment
                           ? withArguments(messages::kRateChangeAppliedPayment,
                                           {from, rate, centsFormat(*applied.payment, settings)})
                           : withArguments(messages::kRateChangeApplied, {from, rate});
    }
    return sentences;
}

}  // namespace plimsa
