#pragma once

// The program's display formats and the two ways a field's text is read as a number.

#include <optional>
#include <string>
#include <string_view>

#include "calc/entries.h"
#include "calc/extended.h"
#include "calc/format_settings.h"

namespace plimsa {

// Amounts, payments and the totals: currency style, 14 significant digits, 2 decimals.
std::string currencyFormat(Extended value, const FormatSettings& settings);
// Whole amounts, such as a chart's ticks: currency style, 14 significant digits, no decimals.
std::string wholeCurrencyFormat(Extended value, const FormatSettings& settings);
// The annual rate (the caller appends "%" or " %"): fixed, 3 significant digits, 2 decimals.
std::string percentFormat(Extended value, const FormatSettings& settings);
// The years spinner: fixed, 3 significant digits, no decimals.
std::string wholeNumberFormat(Extended value, const FormatSettings& settings);
// Counts, such as a schedule's number of payments: whole, digits grouped ("1,560").
std::string countFormat(Extended count, const FormatSettings& settings);
// The computed years: fixed, 2 significant digits, 1 decimal.
std::string yearsResultFormat(Extended value, const FormatSettings& settings);

// How an entry field shows a value it re-displays: amount and payment in the currency format, the
// rate in the percent format followed by "%", the years in the whole-number format; the totals in
// the currency format.
std::string displayText(Field field, Extended value, const FormatSettings& settings);

// Stripped reading (amount, rate, payment): nothing for an empty text, otherwise the
// conversion of the text after numbersonly.
std::optional<Extended> strippedReading(std::string_view text, const FormatSettings& settings);
// Plain reading (years in the Calculate command): nothing for an empty text, otherwise the
// conversion of the text unchanged.
std::optional<Extended> plainReading(std::string_view text, const FormatSettings& settings);

}  // namespace plimsa
