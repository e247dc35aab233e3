/*
 * Puts the savings into a sentence whose wording depends on whether payments are saved and whether
 * a last date is given, then adds a clause on the payment where there is one to tell. The time
 * saved is joined from its units that are not zero.
 */
#include "calc/savings_text.h"

#include "calc/display_formats.h"
#include "calc/messages.h"
#include "calc/schedule.h"

namespace plimsa {

std::string paymentTimeText(const PaymentTime& time, const FormatSettings& settings) {
    std::string text;
    // Zero units are skipped and the space goes in only after a unit already written, so 6 years 0
    // months gives the years alone, with no trailing space.
    const auto add = [&](int count, const Message& unit) {
        if (count == 0) {
            return;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += withCount(unit, count, settings);
    };
    add(time.years, messages::kYearsOfTime);
    add(time.months, messages::kMonthsOfTime);
    add(time.weeks, messages::kWeeksOfTime);
    return text.empty() ? translated(messages::kNoTime) : text;
}

std::string savingsSentence(const ExtraSavings& savings, const FormatSettings& settings,
                            const std::string& lastDateText) {
    const std::string extra = centsFormat(savings.extraPaid, settings);
    const std::string interest = centsFormat(savings.interest, settings);
    std::string text;
    // The schedule's count can be zero or below when the extras save no whole payment; the time is
    // then held to zero, so the sentence tells only the interest.
    if (savings.payments <= 0) {
        text = withArguments(messages::kSavingsInterest, {extra, interest});
    } else if (lastDateText.empty()) {
        text = withArguments(messages::kSavingsSooner,
                             {extra, interest, paymentTimeText(savings.time, settings)});
    } else {
        text =
            withArguments(messages::kSavingsSoonerOn,
                          {extra, interest, paymentTimeText(savings.time, settings), lastDateText});
    }
    if (savings.payment) {
        // Appended with nothing between, so the message has to bring its own leading punctuation
        // and space.
        text += withArguments(messages::kSavingsLowerPayment,
                              {centsFormat(*savings.payment, settings)});
    } else if (savings.paymentKept) {
        text += translated(*savings.paymentKept == PaymentKept::EveryPaymentOnly
                               ? messages::kSavingsEveryPaymentLowersNothing
                               : messages::kSavingsNothingLowered);
    }
    return text;
}

}  // namespace plimsa
