#pragma once

// The Calculate command: from the payment frequency, the solve-for choice and the three other
// entries it computes the unknown, writes it into the unknown's field and fills total paid and
// interest paid. A fault the user can correct ends it with one message; a text that is no number
// and the arithmetic errors leave it as exceptions for the default error box.

#include "calc/entries.h"
#include "calc/format_settings.h"

namespace plimsa {

// Re-displays the non-empty amount, rate and payment in their display formats. The first error
// of any kind ends it silently.
void formatentries(Entries& entries, const FormatSettings& settings);

// The body of calcbuttonClick. True when it got as far as filling total paid and interest paid;
// false when it ended in a message.
bool calculate(Entries& entries, const FormatSettings& settings);

// The Calculate command's check of an annual rate in percent: above 0 and below 100.
inline bool rateAccepted(double rate) {
    return rate > 0.0 && rate < 100.0;
}

namespace messages {
inline constexpr const char* kAmount = "Loan amount must be greater than zero.";
inline constexpr const char* kRate = "Interest rate must be greater than zero and less than 100%";
inline constexpr const char* kPayment = "Payment must be greater than zero.";
inline constexpr const char* kYears = "Number of years must be a whole number greater than zero.";
inline constexpr const char* kCannotCalculate =
    "Cannot calculate with these values. Try different numbers.";
inline constexpr const char* kCoverage =
    "Either the payment value, or the number\rof years is too low.";
}  // namespace messages

}  // namespace plimsa
