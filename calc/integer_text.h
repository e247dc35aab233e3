#pragma once

// Whole numbers as text, for the stored window position.

#include <cstdint>
#include <string>
#include <string_view>

namespace plimsa {

// Spaces, at most one sign, then decimal digits or a hexadecimal marker ("$", "x", "X", "0x",
// "0X") with up to eight significant hexadecimal digits read as a 32-bit pattern; nothing after.
// Raises EConvertError "'<text>' is not a valid integer value" otherwise.
std::int32_t textToInt(std::string_view text);

// Decimal digits with "-" in front of a negative value.
std::string intToText(std::int32_t value);

}  // namespace plimsa
