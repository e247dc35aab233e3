#pragma once

// The sentences a schedule gives instead of rows, which every schedule fuzz target accepts.

#include <string>

#include "calc/messages.h"

namespace plimsa::fuzz {

inline bool isScheduleMessage(const std::string& message) {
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
