#pragma once

// Plain text helpers plimsa-calc's reports and options share.

#include <cstddef>
#include <string>
#include <string_view>

namespace plimsa::cli {

// Words joined by `separator` in camel case, as plimsa-calc's JSON writes all its keys:
// "first_payment" -> "firstPayment".
std::string camelCase(std::string_view words, char separator);

// The width on a terminal: one per character, a UTF-8 sequence being one character.
std::size_t displayWidth(std::string_view text);

}  // namespace plimsa::cli
