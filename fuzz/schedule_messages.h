#pragma once

// The sentences a schedule gives instead of rows, which every schedule fuzz target accepts.

#include <string>
#include <string_view>

#include "calc/messages.h"

namespace plimsa::fuzz {

// Whether `message` is `known` with its "%1".."%9" filled in: its fixed parts in their order,
// from the start to the end.
inline bool isFilledIn(std::string_view message, const Message& known) {
    std::string_view text = known.text;
    std::size_t from = 0;
    bool first = true;
    while (true) {
        const std::size_t mark = text.find('%');
        const bool placeholder = mark != std::string_view::npos && mark + 1 < text.size() &&
                                 text[mark + 1] >= '1' && text[mark + 1] <= '9';
        const std::string_view part = placeholder ? text.substr(0, mark) : text;
        if (!placeholder) {
            return message.size() >= from + part.size() &&
                   message.substr(message.size() - part.size()) == part &&
                   (!first || message == part);
        }
        const std::size_t at = first ? (message.substr(0, part.size()) == part ? 0 : message.npos)
                                     : message.find(part, from);
        if (at == std::string_view::npos) {
            return false;
        }
        from = at + part.size();
        text.remove_prefix(mark + 2);
        first = false;
    }
}

inline bool isScheduleMessage(const std::string& message) {
    if (isFilledIn(message, messages::kRateChangesAtOnePayment) ||
        isFilledIn(message, messages::kNeverRepaidAtRate)) {
        return true;
    }
    for (const Message& known :
         {messages::kAmount, messages::kRate, messages::kPayment, messages::kYears,
          messages::kTooLarge, messages::kBadDate, messages::kAmountBelowCent,
          messages::kTooManyPayments, messages::kNeverRepaid, messages::kNeverRepaidByACent}) {
        if (message == known.text) {
            return true;
        }
    }
    return false;
}

}  // namespace plimsa::fuzz
