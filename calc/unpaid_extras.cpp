/*
 * Compares a schedule's planned extras with their recorded outcome and words a note where the two
 * call for one. The first function gives each extra its own slot, so a note can be matched to its
 * extra by position. The second calls the first and flattens the filled slots into one list,
 * losing that position.
 */
#include "calc/unpaid_extras.h"

#include <utility>
#include <variant>

#include "calc/display_formats.h"
#include "calc/messages.h"

namespace plimsa {

UnpaidExtraNotes unpaidExtraNotes(const Schedule& schedule, const FormatSettings& settings,
                                  const DateText& dateText) {
    const auto number = [&settings](int count) {
        return countFormat(static_cast<Extended>(count), settings);
    };
    UnpaidExtraNotes notes;
    // On this return lumpSums has no elements at all, so it must not be indexed by the plan's lump
    // sums.
    if (!schedule.extras) {
        return notes;
    }
    const ExtraPayments& plan = schedule.loan.extras;
    const ExtraOutcome& outcome = *schedule.extras;
    if (plan.everyPayment > 0 && !outcome.everyPaymentPaid) {
        notes.everyPayment = withArguments(messages::kExtraNeverReachedEveryPayment,
                                           {number(plan.everyPaymentFrom)});
    }
    if (plan.everyYear > 0 && !outcome.everyYearPaid) {
        const int at = plan.paymentOfTheYear(schedule.loan.period);
        notes.everyYear = withArguments(messages::kExtraNeverReachedEveryYear, {number(at)});
    }
    // Sized before the loop so that index i means the same lump sum in the plan and the notes;
    // skipped ones keep an empty string.
    notes.lumpSums.resize(plan.lumpSums.size());
    for (std::size_t i = 0; i < plan.lumpSums.size(); ++i) {
        const LumpSum& lump = plan.lumpSums[i];
        if (lump.amount <= 0) {
            continue;
        }
        // The size check guards the index: a lump sum beyond the end of the outcome's list counts
        // as unpaid.
        const bool paid = i < outcome.lumpSumsPaid.size() && outcome.lumpSumsPaid[i];
        // Null when the lump sum is set by payment number, which rules out the date comparison
        // below.
        const auto* dated = std::get_if<CivilDate>(&lump.at);
        // A date before the first payment's is met by the first payment, which the user may not
        // have meant.
        if (paid && dated != nullptr && schedule.loan.firstPaymentDate &&
            *dated < *schedule.loan.firstPaymentDate) {
            notes.lumpSums[i] =
                withArguments(messages::kLumpSumBeforeFirstPayment, {dateText(*dated)});
        }
        // This must follow the early-date check: a paid lump sum leaves here with that note, if
        // any, before the code below could overwrite it.
        if (paid) {
            continue;
        }
        if (const auto* at = std::get_if<int>(&lump.at)) {
            notes.lumpSums[i] = withArguments(messages::kExtraNeverReachedLumpSum, {number(*at)});
        } else {
            const std::string date = dateText(std::get<CivilDate>(lump.at));
            notes.lumpSums[i] = withArguments(schedule.loan.firstPaymentDate
                                                  ? messages::kExtraNeverReachedLumpSumDate
                                                  : messages::kExtraLumpSumUndated,
                                              {date});
        }
    }
    return notes;
}

std::vector<std::string> unpaidExtraSentences(const Schedule& schedule,
                                              const FormatSettings& settings,
                                              const DateText& dateText) {
    UnpaidExtraNotes notes = unpaidExtraNotes(schedule, settings, dateText);
    std::vector<std::string> sentences;
    // Pointers let the strings be moved out of the local notes; a braced list of the strings
    // themselves would hold const copies.
    for (std::string* note : {&notes.everyPayment, &notes.everyYear}) {
        if (!note->empty()) {
            sentences.push_back(std::move(*note));
        }
    }
    for (std::string& note : notes.lumpSums) {
        if (!note.empty()) {
            sentences.push_back(std::move(note));
        }
    }
    return sentences;
}

}  // namespace plimsa
