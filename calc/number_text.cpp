#include "calc/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "calc/errors.h"
#include "calc/messages.h"
#include "calc/text_scanner.h"

namespace plimsa {

namespace {

// The exponent's digits are read only while its value is below this; a digit after that makes
// the text no number.
constexpr int kExponentLimit = 500;

// Powers of ten that are exact in the 64-bit significand (5^27 < 2^64).
constexpr int kLargestExactPower = 27;

constexpr std::array<Extended, kLargestExactPower + 1> exactPowersOfTen() {
    std::array<Extended, kLargestExactPower + 1> powers{};
    Extended power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}

constexpr auto kPowersOfTen = exactPowersOfTen();

// The whole number `digits` times ten to the power `exponent`, rounded once to extended
// precision. Returns infinity past the extended range.
Extended scaleDigits(std::string_view digits, std::int64_t exponent) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return 0;
    }
    digits.remove_prefix(first);
    // Up to 19 digits the whole number is exact, and so is a power of ten up to 10^27: one
    // multiplication or division then rounds the exact value once.
    if (digits.size() <= 19 && exponent >= -kLargestExactPower && exponent <= kLargestExactPower) {
        std::uint64_t whole = 0;
        for (const char c : digits) {
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
        }
        const auto value = static_cast<Extended>(whole);
        const Extended scale = kPowersOfTen[static_cast<std::size_t>(std::abs(exponent))];
        return exponent < 0 ? value / scale : value * scale;
    }
    // Otherwise the C library's correctly rounded conversion. The text has no decimal point,
    // so the C library's locale does not enter.
    std::string canonical(digits);
    canonical += 'e';
    canonical += std::to_string(exponent);
    return std::strtold(canonical.c_str(), nullptr);
}

}  // namespace

std::string numbersonly(std::string_view text, std::string_view decimalSeparator) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (TextScanner::isDigit(text[i])) {
            kept += text[i++];
        } else if (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
            kept += decimalSeparator;
            i += decimalSeparator.size();
        } else {
            ++i;
        }
    }
    return kept;
}

Extended textToFloat(std::string_view text, const FormatSettings& settings) {
    const auto fail = [text]() -> Extended {
        throw EConvertError(withArguments(messages::kNotANumber, {text}));
    };
    TextScanner scanner(text);
    scanner.skipSpaces();
    const bool negative = scanner.takeNegativeSign();
    const std::string_view integerDigits = scanner.takeDigits();
    const bool hasSeparator = scanner.take(settings.decimalSeparator);
    const std::string_view fractionDigits = hasSeparator ? scanner.takeDigits() : "";
    if (integerDigits.empty() && !hasSeparator) {
        return fail();
    }

    std::int64_t exponent = 0;
    if (scanner.takeOneOf("Ee")) {
        const bool exponentNegative = scanner.takeNegativeSign();
        for (const char digit : scanner.takeDigits()) {
            if (exponent >= kExponentLimit) {
                return fail();
            }
            exponent = exponent * 10 + (digit - '0');
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    scanner.skipSpaces();
    if (!scanner.atEnd()) {
        return fail();
    }

    std::string digits;
    digits.reserve(integerDigits.size() + fractionDigits.size());
    digits += integerDigits;
    digits += fractionDigits;
    const Extended magnitude =
        scaleDigits(digits, exponent - static_cast<std::int64_t>(fractionDigits.size()));
    if (std::isinf(magnitude)) {
        return fail();
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace plimsa
