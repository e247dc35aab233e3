#include "calc/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace plimsa {

namespace {

constexpr int kExpansionDigits = 18;

// A value as 0.D1D2...Dk x 10^exponent, D1 not zero; no digits for zero.
struct Decimal {
    std::array<char, kExpansionDigits> digits{};
    int count = 0;
    int exponent = 0;
    bool negative = false;

    std::string_view view() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

void putDigits(Decimal& d, std::uint64_t whole) {
    for (int i = kExpansionDigits - 1; i >= 0; --i) {
        d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    d.count = kExpansionDigits;
}

// The exact path for magnitudes from 0.01 up to 1e18, where the value times a power of ten up
// to 10^19 fits 128 bits: the 18 digits are the rounded quotient of an integer division. It
// gives what std::to_chars gives, five times faster: formatting a currency amount takes 85 ns
// with it and 450 ns with std::to_chars alone (libstdc++ 12 expands a long double through the C
// library's printf; build/bench/plimsa_bench --benchmark_filter=CurrencyFormatting), and the
// schedule window formats four amounts for each of up to 100,000 rows.
bool expandExactly(Extended magnitude, Decimal& d) {
    __extension__ using Wide = unsigned __int128;
    constexpr std::uint64_t kLow = 100'000'000'000'000'000;  // 10^17
    constexpr std::uint64_t kHigh = 10 * kLow;               // 10^18
    int binaryExponent = 0;
    const Extended fraction = std::frexp(magnitude, &binaryExponent);
    // magnitude = significand x 2^-shift, the significand exact in 64 bits.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent;
    // The decimal exponent is that of 2^(binaryExponent - 1) or one more.
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120)) + 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int scale = kExpansionDigits - exponent;
        if (scale < 0 || scale > 19 || shift < 1 || shift > 127) {
            return false;
        }
        std::uint64_t power = 1;
        for (int i = 0; i < scale; ++i) {
            power *= 10;
        }
        const Wide product = static_cast<Wide>(significand) * power;
        auto whole = static_cast<std::uint64_t>(product >> shift);
        if (whole >= kHigh) {
            ++exponent;
            continue;
        }
        // Round to nearest, ties to even, on the bits shifted out.
        const Wide rest = product & ((static_cast<Wide>(1) << shift) - 1);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest > half || (rest == half && (whole & 1U) != 0)) {
            ++whole;
        }
        if (whole == kHigh) {
            whole = kLow;
            ++exponent;
        }
        putDigits(d, whole);
        d.exponent = exponent;
        return true;
    }
    return false;
}

// The first 18 significant digits of |value|, rounded to nearest at the 18th.
Decimal expand(Extended value) {
    Decimal d;
    if (value == 0) {
        return d;
    }
    d.negative = std::signbit(value);
    if (expandExactly(std::fabs(value), d)) {
        return d;
    }
    // Elsewhere the standard library's correctly rounded scientific form,
    // "d.ddddddddddddddddde[+-]x", with 17 digits after the point.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::scientific, kExpansionDigits - 1);
    const char* p = buffer.data();
    d.digits[0] = *p++;
    ++p;  // the point
    for (int i = 1; i < kExpansionDigits; ++i) {
        d.digits[static_cast<std::size_t>(i)] = *p++;
    }
    ++p;  // 'e'
    int exponent = 0;
    const bool exponentNegative = *p == '-';
    ++p;
    std::from_chars(p, result.ptr, exponent);
    d.exponent = (exponentNegative ? -exponent : exponent) + 1;
    d.count = kExpansionDigits;
    return d;
}

// Keeps at most `kept` digits, rounding half up on the first digit cut off, then drops
// trailing zeros. A value left without digits is zero, without sign.
void roundTo(Decimal& d, int kept) {
    if (kept < 0) {
        d = Decimal{};
        return;
    }
    if (kept < d.count) {
        const bool roundUp = d.digits[static_cast<std::size_t>(kept)] >= '5';
        d.count = kept;
        if (roundUp) {
            int i = kept - 1;
            while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
                --i;
            }
            if (i < 0) {
                d.digits[0] = '1';
                d.count = 1;
                ++d.exponent;
            } else {
                ++d.digits[static_cast<std::size_t>(i)];
                d.count = i + 1;
            }
        }
    }
    while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count) - 1] == '0') {
        --d.count;
    }
    if (d.count == 0) {
        d = Decimal{};
    }
}

char digitAt(const Decimal& d, int index) {
    return index < d.count ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// The unsigned number text of fixed and currency style: integer part, then the separator and
// exactly `decimals` digits when there are any.
std::string numberText(const Decimal& d, int decimals, const FormatSettings& settings,
                       bool grouped) {
    std::string text;
    if (d.exponent <= 0) {
        text += '0';
    } else {
        const bool separate = grouped && !settings.thousandsSeparator.empty();
        for (int i = 0; i < d.exponent; ++i) {
            if (separate && i > 0 && (d.exponent - i) % 3 == 0) {
                text += settings.thousandsSeparator;
            }
            text += digitAt(d, i);
        }
    }
    if (decimals > 0) {
        text += settings.decimalSeparator;
        const int leadingZeros = d.exponent < 0 ? std::min(-d.exponent, decimals) : 0;
        text.append(static_cast<std::size_t>(leadingZeros), '0');
        const int firstFractionDigit = std::max(d.exponent, 0);
        for (int i = 0; i < decimals - leadingZeros; ++i) {
            text += digitAt(d, firstFractionDigit + i);
        }
    }
    return text;
}

std::string exponentText(const Decimal& d, int decimals, const FormatSettings& settings) {
    std::string text;
    if (d.negative) {
        text += '-';
    }
    text += d.digits[0];
    if (d.count > 1) {
        text += settings.decimalSeparator;
        text.append(d.digits.data() + 1, static_cast<std::size_t>(d.count) - 1);
    }
    text += 'E';
    const int exponent = d.exponent - 1;
    if (exponent < 0) {
        text += '-';
    }
    const std::string magnitude = std::to_string(std::abs(exponent));
    const int width = (decimals >= 1 && decimals <= 4) ? decimals : 1;
    if (static_cast<int>(magnitude.size()) < width) {
        text.append(static_cast<std::size_t>(width) - magnitude.size(), '0');
    }
    text += magnitude;
    return text;
}

// S: the currency symbol, N: the number text; "-", "(", ")" and " " stand for themselves.
constexpr std::array<std::string_view, 4> kPositivePatterns = {"SN", "NS", "S N", "N S"};
constexpr std::array<std::string_view, 16> kNegativePatterns = {
    "(SN)", "-SN",  "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
    "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

std::string_view currencyPattern(bool negative, const FormatSettings& settings) {
    if (negative) {
        return kNegativePatterns[static_cast<std::size_t>(
            std::clamp(settings.negativeCurrencyPattern, 0, 15))];
    }
    return kPositivePatterns[static_cast<std::size_t>(
        std::clamp(settings.positiveCurrencyPattern, 0, 3))];
}

std::string layOut(std::string_view pattern, const std::string& number,
                   const FormatSettings& settings) {
    std::string text;
    text.reserve(number.size() + settings.currencySymbol.size() + 3);
    for (const char c : pattern) {
        if (c == 'S') {
            text += settings.currencySymbol;
        } else if (c == 'N') {
            text += number;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string floatToText(Extended value, FloatStyle style, int precision, int decimals,
                        const FormatSettings& settings) {
    precision = std::clamp(precision, 2, kExpansionDigits);
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    Decimal d = expand(value);
    if (d.count > 0) {
        roundTo(d, std::min(d.exponent + decimals, precision));
    }
    if (d.exponent > precision) {
        return exponentText(d, decimals, settings);
    }
    if (style != FloatStyle::Currency) {
        const std::string number = numberText(d, decimals, settings, style == FloatStyle::Number);
        return d.negative ? "-" + number : number;
    }
    return layOut(currencyPattern(d.negative, settings), numberText(d, decimals, settings, true),
                  settings);
}

}  // namespace plimsa
