/*
 * Turns a plan of extra payments into translated lines, picking a message for each extra and
 * filling in its amount with its payment number or date. A plan without extras returns early with
 * no lines; otherwise the line on the effect is added unconditionally, so a non-empty result ends
 * with it.
 */
#include "calc/plan_text.h"

#include <variant>

#include "calc/display_formats.h"
#include "calc/messages.h"
#include "calc/schedule.h"

namespace plimsa {

std::vector<std::string> planLines(const ExtraPayments& plan, const FormatSettings& settings,
                                   const DateText& dateText) {
    std::vector<std::string> lines;
    if (!plan.any()) {
        return lines;
    }
    const auto money = [&settings](Cents cents) {
        return currencyFormat(centsValue(cents), settings);
    };
    if (plan.everyPayment > 0) {
        // A start at payment 1 takes in the whole loan, so that wording leaves the number out; a
        // start at 12 names payment 12.
        lines.push_back(
            plan.everyPaymentFrom == 1
                ? withArguments(messages::kPlanEveryPayment, {money(plan.everyPayment)})
                : withArguments(messages::kPlanEveryPaymentFrom,
                                {money(plan.everyPayment), std::to_string(plan.everyPaymentFrom)}));
    }
    if (plan.everyYear > 0) {
        lines.push_back(
            plan.everyYearAt
                ? withArguments(messages::kPlanEveryYearAt,
                                {money(plan.everyYear), std::to_string(*plan.everyYearAt)})
                : withArguments(messages::kPlanEveryYearLast, {money(plan.everyYear)}));
    }
    for (const LumpSum& lump : plan.lumpSums) {
        // An entry without an amount gets no line, but those after it are still read.
        if (lump.amount <= 0) {
            continue;
        }
        if (const auto* number = std::get_if<int>(&lump.at)) {
            lines.push_back(withArguments(messages::kPlanLumpSum,
                                          {money(lump.amount), std::to_string(*number)}));
        } else {
            // Reached only when the variant holds no payment number; std::get throws if it does
            // not hold a date.
            lines.push_back(
                withArguments(messages::kPlanLumpSumDate,
                              {money(lump.amount), dateText(std::get<CivilDate>(lump.at))}));
        }
    }
    lines.push_back(translated(plan.effect == ExtraEffect::LowerPayment
                                   ? messages::kPlanLowersPayment
                                   : messages::kPlanShortensTerm));
    return lines;
}

}  // namespace plimsa
