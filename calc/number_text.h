#pragma once

// Reading number text: the stripping of a field's text, and the conversion from text to number.

#include <string>
#include <string_view>

#include "calc/extended.h"
#include "calc/format_settings.h"

namespace plimsa {

// The text with every character other than the ASCII digits and the decimal separator removed.
// With "." as separator a currency or percent text strips to its plain number ("$1,234.50" to
// "1234.50"); with "," it does the same for "1.234,50 €", so that a region with a decimal comma
// reads its own display formats and typed decimals.
std::string numbersonly(std::string_view text, std::string_view decimalSeparator);

// Converts a plain number text: spaces, at most one sign, digits with the settings' decimal
// separator, an optional exponent, spaces. Raises EConvertError
// "'<text>' is not a valid floating point value" for anything else, or a value past the
// extended range.
Extended textToFloat(std::string_view text, const FormatSettings& settings);

}  // namespace plimsa
