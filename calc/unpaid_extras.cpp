#include "calc/unpaid_extras.h"

#include <variant>

#include "calc/messages.h"

namespace plimsa {

std::vector<std::string> unpaidExtraSentences(const Schedule& schedule, const DateText& dateText) {
    std::vector<std::string> sentences;
    if (!schedule.extras) {
        return sentences;
    }
    const ExtraPayments& plan = schedule.loan.extras;
    const ExtraOutcome& outcome = *schedule.extras;
    if (plan.everyPayment > 0 && !outcome.everyPaymentPaid) {
        sentences.push_back(withArguments(messages::kExtraNeverReachedEveryPayment,
                                          {std::to_string(plan.everyPaymentFrom)}));
    }
    if (plan.everyYear > 0 && !outcome.everyYearPaid) {
        const int at = plan.everyYearAt.value_or(periodsPerYear(schedule.loan.period));
        sentences.push_back(
            withArguments(messages::kExtraNeverReachedEveryYear, {std::to_string(at)}));
    }
    for (std::size_t i = 0; i < plan.lumpSums.size(); ++i) {
        const LumpSum& lump = plan.lumpSums[i];
        if (lump.amount <= 0 || (i < outcome.lumpSumsPaid.size() && outcome.lumpSumsPaid[i])) {
            continue;
        }
        if (const auto* number = std::get_if<int>(&lump.at)) {
            sentences.push_back(
                withArguments(messages::kExtraNeverReachedLumpSum, {std::to_string(*number)}));
        } else {
            const std::string date = dateText(std::get<CivilDate>(lump.at));
            sentences.push_back(withArguments(schedule.loan.firstPaymentDate
                                                  ? messages::kExtraNeverReachedLumpSumDate
                                                  : messages::kExtraLumpSumUndated,
                                              {date}));
        }
    }
    return sentences;
}

}  // namespace plimsa
