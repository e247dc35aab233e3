#pragma once

// What extra payments save, in words for the user: the savings line of the schedule window and
// the sentence plimsa-calc prints after its table.

#include <string>

#include "calc/extra_payments.h"
#include "calc/format_settings.h"

namespace plimsa {

// The savings in a sentence, such as "Paying $12,000.00 extra in all saves $41,210.77 interest;
// the loan ends 6 years 2 months sooner, on 1 March 2050". Under ExtraEffect::LowerPayment it
// says what the payment falls to, or why it stays the same. `lastDateText` is the new last
// payment's date as the front end writes dates; empty leaves the date out.
std::string savingsSentence(const ExtraSavings& savings, const FormatSettings& settings,
                            const std::string& lastDateText);

// "6 years 2 months", "1 year", "8,013 years", "10 weeks"; "no time" for nothing.
std::string paymentTimeText(const PaymentTime& time, const FormatSettings& settings);

}  // namespace plimsa
