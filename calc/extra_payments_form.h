#pragma once

// The extra payments' texts in a form every region reads alike, for keeping a plan between runs:
// a region's writing ("1.234,50", "15.06.2030") read back under another region would be another
// number or no date at all. In the portable form an amount has a point for its decimals and no
// grouping, a payment number is digits, and a lump sum's place is a payment number or a date as
// YYYY-MM-DD. An entry that does not read (a fault the user has yet to mend) is kept as typed,
// marked so that no region's reading turns it into a number.

#include <functional>
#include <string>

#include "calc/civil_date.h"
#include "calc/extra_payments_reading.h"
#include "calc/format_settings.h"

namespace plimsa {

// Writes a date as the front end's user writes it.
using DateWriter = std::function<std::string(const CivilDate&)>;

// The plan as typed under `settings` (dates read by `readDate`), in the portable form.
ExtraPaymentsText portableExtraPaymentsText(const ExtraPaymentsText& typed,
                                            const FormatSettings& settings,
                                            const DateReader& readDate);

// A plan in the portable form, in the writing of `settings` and `writeDate`.
ExtraPaymentsText regionalExtraPaymentsText(const ExtraPaymentsText& portable,
                                            const FormatSettings& settings,
                                            const DateWriter& writeDate);

}  // namespace plimsa
