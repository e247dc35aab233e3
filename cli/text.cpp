/*
 * Helpers that build camel-case keys and measure text.
 */
#include "cli/text.h"

#include <algorithm>

namespace plimsa::cli {

std::string camelCase(std::string_view words, char separator) {
    std::string camel;
    bool upper = false;
    for (const char c : words) {
        if (c == separator) {
            upper = true;
        } else {
            camel += upper ? static_cast<char>(c - 'a' + 'A') : c;
            upper = false;
        }
    }
    return camel;
}

std::size_t displayWidth(std::string_view text) {
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so "é", two bytes long,
    // counts as one.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace plimsa::cli
