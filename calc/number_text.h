#pragma once

// Reading number text: the stripping of a field's text, and the conversion from text to number.

#include <string>
#include <string_view>

#include "calc/extended.h"
#include "calc/format_settings.h"

namespace plimsa {

// The text with every character other than the ASCII digits and "." removed.
std::string numbersonly(std::string_view text);

// Converts a plain number text: spaces, at most one sign, digits with the settings' decimal
// separator, an optional exponent, spaces. Raises EConvertError
// "'<text>' is not a valid floating point value" for anything else, or a value past the
// extended range.
Extended textToFloat(std::string_view text, const FormatSettings& settings);

}  // namespace plimsa
