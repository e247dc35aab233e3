/*
 * Reads and writes 32-bit whole numbers as text. textToInt scans spaces, sign, marker and digits
 * in that order, then hands the digits to the hexadecimal or the decimal converter. Both
 * converters report overflow as an empty result, so bad syntax and overflow meet in one throw that
 * quotes the whole text.
 */
#include "calc/integer_text.h"

#include <optional>

#include "calc/errors.h"
#include "calc/messages.h"
#include "calc/text_scanner.h"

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

// Up to eight significant hexadecimal digits as a 32-bit pattern, then the sign: $FFFFFFFF is -1.
std::optional<std::int32_t> hexadecimalValue(std::string_view digits, bool negative) {
    std::uint32_t magnitude = 0;
    int significant = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint32_t>(hexDigitValue(c));
        // Leading zeros are not counted, so $0000000001 is accepted although it has ten digits.
        if (significant > 0 || digit != 0) {
            ++significant;
        }
        if (significant > 8) {
            return std::nullopt;
        }
        magnitude = (magnitude << 4) | digit;
    }
    // Unsigned subtraction wraps, so a minus sign before $1 gives the pattern FFFFFFFF, which is
    // -1.
    const std::uint32_t pattern = negative ? 0U - magnitude : magnitude;
    return static_cast<std::int32_t>(pattern);
}

// Decimal digits within the 32-bit range, then the sign.
std::optional<std::int32_t> decimalValue(std::string_view digits, bool negative) {
    const std::uint32_t limit = negative ? 2147483648U : 2147483647U;
    std::uint32_t magnitude = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint32_t>(c - '0');
        // Tested before multiplying, so magnitude never wraps. After 214748364, a digit 8 is
        // refused for a positive number, where the bound is 214748363, and accepted for a negative
        // one, where it is 214748364.
        if (magnitude > (limit - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    return negative ? static_cast<std::int32_t>(0U - magnitude)
                    : static_cast<std::int32_t>(magnitude);
}

}  // namespace

std::int32_t textToInt(std::string_view text) {
    TextScanner scanner(text);
    scanner.skipSpaces();
    const bool negative = scanner.takeNegativeSign();
    // The marker is tried before the digits; otherwise 0x1F would be read as a decimal 0 with text
    // left over.
    const bool hexadecimal = scanner.takeOneOf("$xX") || scanner.take("0x") || scanner.take("0X");
    const std::string_view digits =
        hexadecimal ? scanner.takeWhile([](char c) { return hexDigitValue(c) >= 0; })
                    : scanner.takeDigits();
    std::optional<std::int32_t> value;
    if (!digits.empty() && scanner.atEnd()) {
        value = hexadecimal ? hexadecimalValue(digits, negative) : decimalValue(digits, negative);
    }
    if (!value) {
        throw EConvertError(withArguments(messages::kNotAnInteger, {text}));
    }
    return *value;
}

std::string intToText(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace plimsa
