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

}  // namespace plimsa
