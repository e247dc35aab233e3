#pragma once

// Money in whole cents: the payment schedule and the entries beyond the calculator's four work
// in these, so that sums are exact. Here too are the conversions between cents and the currency
// units the calculator computes in.

#include <cstdint>
#include <string>

#include "calc/extended.h"
#include "calc/format_settings.h"

namespace plimsa {

using Cents = std::int64_t;

// A value in cents rounded half away from zero to a whole number of them.
Cents roundToCents(Checked value);

// An amount in currency units rounded to the cent, halves away from zero, as the schedule takes
// the loan's amount and payment.
Cents centsOf(double units);

// An amount of cents as a plain number with a "." and two decimals ("1234.56", "-0.05"), for
// CSV and JSON; and as the value the display formats take (currencyFormat).
std::string centsText(Cents cents);
Extended centsValue(Cents cents);
// An amount of cents in the currency format, as the tables show it.
std::string centsFormat(Cents cents, const FormatSettings& settings);

}  // namespace plimsa
