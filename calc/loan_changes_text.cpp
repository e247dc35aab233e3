/*
 * Turns what a schedule did with its rate changes and fees into translated sentences. The plan's
 * changes and the schedule's outcomes are walked side by side, and whether an outcome has a first
 * payment decides between telling what the change did and why it did nothing. rateChangeSentences
 * gives both kinds, rateChangeNotes only the reasons, and loanCostSentence adds the cost.
 */
#include "calc/loan_changes_text.h"

#include <variant>

#include "calc/display_formats.h"
#include "calc/messages.h"
#include "calc/number_format.h"
#include "calc/rate_text.h"

namespace plimsa {

std::string aprText(double apr, const FormatSettings& settings) {
    return floatToText(apr, FloatStyle::Fixed, 18, 3, settings) + "%";
}

namespace {

std::string appliedSentence(const Schedule& schedule, const RateChange& change,
                            const RateChangeApplied& applied, const FormatSettings& settings,
                            const DateText& dateText) {
    // The caller must have checked that the change took effect, since fromPayment is read here
    // without a test.
    const int number = *applied.fromPayment;
    const std::string payment = countFormat(number, settings);
    const std::string rate = rateText(change.annualRate, settings);
    // Payments count from 1 and rows from 0, so payment 61 is the row at index 60.
    const auto& date = schedule.rows[static_cast<std::size_t>(number) - 1].date;
    // A payment is present only when the change recomputed it; otherwise the sentence gives the
    // rate alone.
    if (applied.payment) {
        const std::string amount = centsFormat(*applied.payment, settings);
        return date ? withArguments(messages::kRateChangeRecomputedDated,
                                    {payment, dateText(*date), rate, amount})
                    : withArguments(messages::kRateChangeRecomputed, {payment, rate, amount});
    }
    return date ? withArguments(messages::kRateChangeKeptDated, {payment, dateText(*date), rate})
                : withArguments(messages::kRateChangeKept, {payment, rate});
}

std::string unappliedSentence(const Schedule& schedule, const RateChange& change,
                              const FormatSettings& settings, const DateText& dateText) {
    if (const int* number = std::get_if<int>(&change.at)) {
        return withArguments(messages::kRateChangeNeverReached, {countFormat(*number, settings)});
    }
    const std::string date = dateText(std::get<CivilDate>(change.at));
    // A dated change in a schedule without dates could not be placed at all, which is a different
    // reason from a loan that ended before the date.
    return schedule.loan.firstPaymentDate
               ? withArguments(messages::kRateChangeNeverReachedDate, {date})
               : withArguments(messages::kRateChangeUndated, {date});
}

}  // namespace

std::vector<std::string> rateChangeSentences(const Schedule& schedule,
                                             const FormatSettings& settings,
                                             const DateText& dateText) {
    std::vector<std::string> sentences;
    if (!schedule.rateChanges) {
        return sentences;
    }
    const std::vector<RateChange>& plan = schedule.loan.rateChanges.changes;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // Outcomes stand in the plan's order, one for each change, so one index serves both lists.
        const RateChangeApplied& applied = schedule.rateChanges->changes[i];
        sentences.push_back(applied.fromPayment
                                ? appliedSentence(schedule, plan[i], applied, settings, dateText)
                                : unappliedSentence(schedule, plan[i], settings, dateText));
    }
    return sentences;
}

std::vector<std::string> rateChangeNotes(const Schedule& schedule, const FormatSettings& settings,
                                         const DateText& dateText) {
    std::vector<std::string> notes;
    if (!schedule.rateChanges) {
        return notes;
    }
    const std::vector<RateChange>& plan = schedule.loan.rateChanges.changes;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // A change that took effect still adds an empty note, so that note i stays beside change
        // i.
        notes.push_back(schedule.rateChanges->changes[i].fromPayment
                            ? std::string()
                            : unappliedSentence(schedule, plan[i], settings, dateText));
    }
    return notes;
}

std::string loanCostSentence(const Schedule& schedule, const FormatSettings& settings) {
    if (!schedule.cost) {
        return {};
    }
    const LoanCost& cost = *schedule.cost;
    // Nothing lent once the start fee is paid: no rate to give.
    const std::string apr = cost.apr ? aprText(*cost.apr, settings) : "-";
    return withArguments(messages::kLoanCost, {apr, centsFormat(cost.totalCost, settings)});
}

}  // namespace plimsa
