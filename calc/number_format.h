#pragma once

// Writing numbers as text: the formatting routine on which every display format rests.

#include <string>

#include "calc/extended.h"
#include "calc/format_settings.h"

namespace plimsa {

// Fixed: digits alone; Number: the integer digits grouped by the thousands separator;
// Currency: grouped, laid out with the currency symbol.
enum class FloatStyle { Fixed, Number, Currency };

// Rounds half away from zero to `decimals` decimals or to `precision` significant digits,
// whichever keeps fewer, deciding on the value's 18-digit expansion; writes the fixed or
// currency text, or the exponent form when the integer digits exceed the precision.
// The precision is held to 2..18. Never fails.
std::string floatToText(Extended value, FloatStyle style, int precision, int decimals,
                        const FormatSettings& settings);

}  // namespace plimsa
