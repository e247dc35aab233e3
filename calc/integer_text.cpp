#include "calc/integer_text.h"

#include "calc/errors.h"

namespace plimsa {

namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::int32_t textToInt(std::string_view text) {
    const auto fail = [text]() -> std::int32_t {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    };
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::uint32_t magnitude = 0;
    const bool hexadecimal =
        i < end && (text[i] == '$' || text[i] == 'x' || text[i] == 'X' ||
                    (text[i] == '0' && i + 1 < end && (text[i + 1] == 'x' || text[i + 1] == 'X')));
    if (hexadecimal) {
        i += text[i] == '0' ? 2 : 1;
        const std::size_t start = i;
        int significant = 0;
        for (; i < end && hexDigitValue(text[i]) >= 0; ++i) {
            const auto digit = static_cast<std::uint32_t>(hexDigitValue(text[i]));
            if (significant > 0 || digit != 0) {
                ++significant;
            }
            if (significant > 8) {
                return fail();
            }
            magnitude = (magnitude << 4) | digit;
        }
        if (i == start || i != end) {
            return fail();
        }
        // The 32-bit pattern, then the sign: $FFFFFFFF is -1.
        const std::uint32_t pattern = negative ? 0U - magnitude : magnitude;
        return static_cast<std::int32_t>(pattern);
    }

    const std::size_t start = i;
    const std::uint32_t limit = negative ? 2147483648U : 2147483647U;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint32_t>(text[i] - '0');
        if (magnitude > (limit - digit) / 10) {
            return fail();
        }
        magnitude = magnitude * 10 + digit;
    }
    if (i == start || i != end) {
        return fail();
    }
    return negative ? static_cast<std::int32_t>(0U - magnitude)
                    : static_cast<std::int32_t>(magnitude);
}

std::string intToText(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace plimsa
