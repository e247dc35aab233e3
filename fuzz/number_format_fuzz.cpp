// The formatting routine: any double, in each display format and with any precision and number
// of decimals, gives a text that obeys the format. Fixed and currency texts have no leading
// zeros, exactly the asked decimals, grouping only in currency style and at most the precision's
// significant digits; the exponent form appears exactly when the rounded value has more integer
// digits than the precision; the text's value is the value rounded at its last kept digit.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/display_formats.h"
#include "calc/number_format.h"
#include "oracle.h"

namespace plimsa::fuzz {
namespace {

// Each run draws one double, a region's settings and a free choice of style, precision and
// decimals from the input bytes, then hands five formats of that double to check(). There the text
// is read back by helpers that eat a string_view from the front. Exponent form and plain form have
// separate branches, but both fill the same sign, shown value and count of significant digits,
// which the last tests hold against the double. The permitted error comes from the double's own
// decimal exponent, not from the text. A failed expect() ends the process, so later lines may rely
// on what it tested.
struct Format {
    FloatStyle style;
    int precision;
    int decimals;
};

// The input, consumed from the front; zeros once it runs out.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return size_ > 0 ? (--size_, *data_++) : 0; }
    // The bytes are copied as they are, so NaN, the infinities, subnormals and -0 can all come
    // out; an empty input gives 0.
    double number() {
        std::array<std::uint8_t, sizeof(double)> bytes{};
        for (auto& b : bytes) {
            b = byte();
        }
        double value = 0;
        std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// Takes the longest run of digits, which may be empty. The result points into the same characters
// as `text`, so it lives only as long as they do.
std::string_view takeDigits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && digit(text[n])) {
        ++n;
    }
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

bool take(std::string_view& text, std::string_view part) {
    // An empty part counts as not found, so true means that at least one character was consumed.
    if (part.empty() || !text.starts_with(part)) {
        return false;
    }
    text.remove_prefix(part.size());
    return true;
}

// The decimal exponent E of the value's 18-digit expansion: 0.D1D2... x 10^E.
int decimalExponent(Extended magnitude) {
    std::array<char, 64> buffer{};
    // Scientific form with 17 digits after the point gives 18 in all. The value must be finite: an
    // infinity is written without the 'e' looked for below.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, 17);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    int exponent = 0;
    const auto e = text.find('e');
    const char* first = text.data() + e + 1;
    // to_chars writes the exponent's plus sign, but from_chars accepts only a minus.
    if (*first == '+') {
        ++first;
    }
    std::from_chars(first, result.ptr, exponent);
    // to_chars puts one digit before the point and this form puts none, hence the 1: 1234.5 is
    // written 1.2345e+03 and gives 4, and 0.05 gives -1.
    return exponent + 1;
}

// Counts from the first to the last non-zero digit, so inner zeros count and outer ones do not:
// "0012030" gives 4. Only zeros, or no digits, give 0.
std::size_t significantDigits(std::string digits) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    return digits.find_last_not_of('0') - first + 1;
}

// The unsigned number part of a fixed or currency text: digits (grouped when asked), then the
// separator and exactly `decimals` digits. Returns the canonical "int.frac" form, or nothing
// with the broken rule in `fault`.
std::optional<std::string> numberPart(std::string_view number, int decimals, bool grouped,
                                      const FormatSettings& settings, std::string& fault) {
    std::string integer(takeDigits(number));
    if (grouped && !settings.thousandsSeparator.empty()) {
        // In "1,234,567.89" the first run is "1" and the loop appends "234" and "567". An
        // ungrouped "1234" fails here, its first run being four digits long.
        if (integer.empty() || integer.size() > 3) {
            fault = "first group of 1..3 digits";
            return std::nullopt;
        }
        while (take(number, settings.thousandsSeparator)) {
            const std::string_view group = takeDigits(number);
            if (group.size() != 3) {
                fault = "a group of three digits";
                return std::nullopt;
            }
            integer += group;
        }
    }
    // A lone "0" is the one integer part that may start with 0: "0.50" passes, while ".50",
    // "00.50" and a grouped "0,123" fail.
    if (integer.empty() || (integer != "0" && integer[0] == '0')) {
        fault = "an integer part without leading zeros";
        return std::nullopt;
    }
    std::string fraction;
    if (decimals > 0) {
        if (!take(number, settings.decimalSeparator)) {
            fault = "the decimal separator";
            return std::nullopt;
        }
        fraction = takeDigits(number);
        if (static_cast<int>(fraction.size()) != decimals) {
            fault = "exactly the decimals";
            return std::nullopt;
        }
    }
    // With no decimals asked the separator is not consumed above, so a text such as "5." is caught
    // here.
    if (!number.empty()) {
        fault = "nothing after the number";
        return std::nullopt;
    }
    // The point is written even without decimals ("5."), so the caller can erase it
    // unconditionally, and it is a plain '.' whatever the region's separator.
    return integer + "." + fraction;
}

void check(double value, const Format& format, const FormatSettings& settings) {
    const std::string text =
        floatToText(value, format.style, format.precision, format.decimals, settings);
    // NaN and the infinities must leave before the arithmetic below, which needs a decimal
    // exponent. A NaN's sign is not looked at.
    if (std::isnan(value)) {
        expect(text == "NAN", "not a number gives NAN: " + text);
        return;
    }
    if (std::isinf(value)) {
        expect(text == (value < 0 ? "-INF" : "INF"), "an infinity gives INF: " + text);
        return;
    }
    // The formatter gets the raw precision, but its text is judged by the held one: 0 counts as 2
    // and 24 as 18.
    const int precision = std::clamp(format.precision, 2, 18);
    const int decimals = format.decimals;
    const std::string what = text + " for " + std::to_string(value);

    // The value the text shows, and how many significant digits it has.
    Extended shownValue = 0;
    bool negative = false;
    std::size_t digits = 0;
    std::string_view rest = text;
    // A capital E alone decides which branch reads the text, so no symbol or separator in the
    // settings may contain one.
    const auto e = text.find('E');
    if (e != std::string::npos) {
        // The exponent form is expected bare in both styles: a sign, but no currency symbol,
        // pattern or grouping.
        negative = take(rest, "-");
        // The 'x' makes the next test fail on an empty rest, before remove_prefix(1) could run
        // past its end.
        std::string mantissa(1, rest.empty() ? 'x' : rest[0]);
        expect(mantissa[0] >= '1' && mantissa[0] <= '9', "exponent form starts 1..9: " + what);
        rest.remove_prefix(1);
        if (take(rest, settings.decimalSeparator)) {
            const std::string_view more = takeDigits(rest);
            expect(!more.empty() && more.back() != '0', "no trailing zeros: " + what);
            mantissa += more;
        }
        expect(take(rest, "E"), "exponent form: " + what);
        const bool exponentNegative = take(rest, "-");
        const std::string_view exponentDigits = takeDigits(rest);
        // In this form `decimals` sets the least number of exponent digits when it is 1 to 4, and
        // otherwise 1 applies. Exponent 20 is "020" with 3 and "20" with 0; more digits than the
        // width are allowed only without a leading zero.
        const std::size_t width = decimals >= 1 && decimals <= 4 ? decimals : 1;
        expect(rest.empty() && exponentDigits.size() >= width &&
                   (exponentDigits.size() == width || exponentDigits[0] != '0'),
               "the exponent's digits: " + what);
        int exponent = 0;
        std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(),
                        exponent);
        if (exponentNegative) {
            exponent = -exponent;
        }
        // The first digit stands at 10^exponent, so the value has exponent + 1 integer digits:
        // with precision 3, 1000 (exponent 3) qualifies and 999 does not. A negative exponent
        // always fails here.
        expect(exponent >= precision, "exponent form only past the precision: " + what);
        digits = mantissa.size();
        // The mantissa holds its digits without a separator, so the exponent drops by the digits
        // after the first: 1.23E5 becomes "123e3".
        shownValue = std::strtold(
            (mantissa + "e" + std::to_string(exponent - static_cast<int>(mantissa.size() - 1)))
                .c_str(),
            nullptr);
    } else {
        std::string canonical;
        if (format.style == FloatStyle::Fixed) {
            negative = take(rest, "-");
            std::string fault;
            const auto part = numberPart(rest, decimals, false, settings, fault);
            expect(part.has_value(), fault + ": " + what);
            canonical = *part;
        } else {
            std::string fault;
            // Splits the pattern at N and puts the symbol in place of S, so "(S N)" with "$" asks
            // for "($ " before the number and ")" after it. `negative` and `canonical` change only
            // when the whole text fits.
            const auto fits = [&](std::string_view pattern, bool asNegative) {
                const auto n = pattern.find('N');
                std::string before;
                std::string after;
                for (std::size_t i = 0; i < pattern.size(); ++i) {
                    std::string& part = i < n ? before : after;
                    if (pattern[i] == 'S') {
                        part += settings.currencySymbol;
                    } else if (i != n) {
                        part += pattern[i];
                    }
                }
                // The length test keeps the two ends from sharing characters, which would make the
                // subtraction below wrap around.
                if (!text.starts_with(before) || !text.ends_with(after) ||
                    text.size() < before.size() + after.size()) {
                    return false;
                }
                const auto part =
                    numberPart(std::string_view(text).substr(
                                   before.size(), text.size() - before.size() - after.size()),
                               decimals, true, settings, fault);
                if (!part) {
                    return false;
                }
                negative = asNegative;
                canonical = *part;
                return true;
            };
            static constexpr std::array<std::string_view, 4> kPositive = {"SN", "NS", "S N", "N S"};
            static constexpr std::array<std::string_view, 16> kNegative = {
                "(SN)", "-SN",  "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
                "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};
            // The settings keep the raw pattern numbers for the formatter; only the table indexes
            // are held in range.
            const auto p =
                static_cast<std::size_t>(std::clamp(settings.positiveCurrencyPattern, 0, 3));
            const auto q =
                static_cast<std::size_t>(std::clamp(settings.negativeCurrencyPattern, 0, 15));
            // A negative value that rounds to zero takes the positive pattern; the sign check
            // below tells whether it did so rightly.
            const bool laidOut =
                (std::signbit(value) && fits(kNegative[q], true)) || fits(kPositive[p], false);
            expect(laidOut, "the currency pattern (" + fault + "): " + what);
        }
        std::string all = canonical;
        all.erase(all.find('.'), 1);
        // Leading zeros of a small value are not significant: "0.050" becomes "0050" and counts as
        // one digit.
        digits = significantDigits(all);
        shownValue = std::strtold((canonical + "0").c_str(), nullptr);
        expect(shownValue < std::pow(10.0L, precision),
               "no more integer digits than the precision in fixed form: " + what);
    }
    expect(digits <= static_cast<std::size_t>(precision), "at most P significant digits: " + what);
    // -0.004 with two decimals must show no minus, and neither may -0, which signbit reports as
    // negative.
    expect(negative == (std::signbit(value) && shownValue != 0),
           "a sign exactly for a negative value not shown as zero: " + what);

    // Rounded at the last kept digit, to d decimals or P significant digits.
    const Extended magnitude = std::fabs(static_cast<Extended>(value));
    // Half a unit of the last decimal, 0.005 for two decimals. It stays in force for zero and for
    // values too small to keep a digit.
    Extended bound = 0.5L * std::pow(10.0L, -decimals);
    if (magnitude != 0) {
        const int exponent = decimalExponent(magnitude);
        const int kept = exponent + decimals;
        if (kept >= 0) {
            // The precision may run out before the decimals: 1234.5678 with precision 6 and 4
            // decimals has exponent 4 and 8 digits to keep, so 6 are kept and the bound is 0.5 x
            // 10^-2.
            bound = 0.5L * std::pow(10.0L, exponent - std::min(kept, precision));
        }
        // The last term is one unit of the 18th digit, room for a rounding that starts from an
        // 18-digit expansion.
        bound = bound * (1 + 1e-15L) + std::pow(10.0L, exponent - 18);
    }
    expect(std::fabs(shownValue - magnitude) <= bound, "rounded at the last kept digit: " + what);
}

}  // namespace
}  // namespace plimsa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plimsa;
    using namespace plimsa::fuzz;
    // The order of the reads below gives each input byte its meaning, so changing it changes what
    // saved inputs test.
    Input input(data, size);
    const double value = input.number();
    const std::uint8_t choice = input.byte();
    FormatSettings settings;
    switch (choice % 3) {
        case 0:
            settings = {"$", 0, 0, ",", ".", 2};
            break;
        case 1:
            settings = {"€", 3, 8, ".", ",", 2};
            break;
        default:
            settings = {"", 2, 15, "", ".", 0};
            break;
    }
    // These replace the pattern numbers set in the switch and run past both tables, so the
    // clamping is tested too.
    settings.positiveCurrencyPattern = input.byte() % 6;  // 4 and 5 count as 3
    settings.negativeCurrencyPattern = input.byte() % 18;
    // The four display formats, then the routine with any precision and decimals.
    check(value, {FloatStyle::Currency, 14, 2}, settings);
    check(value, {FloatStyle::Fixed, 3, 2}, settings);
    check(value, {FloatStyle::Fixed, 3, 0}, settings);
    check(value, {FloatStyle::Fixed, 0, 1}, settings);
    const auto style = (choice & 0x80) != 0 ? FloatStyle::Currency : FloatStyle::Fixed;
    // The remainder keeps the sign, giving -24..24, so precisions on both sides of the 2..18 range
    // are tried.
    const int precision = static_cast<std::int8_t>(input.byte()) % 25;
    const int decimals = input.byte() % 21;
    check(value, {style, precision, decimals}, settings);
    return 0;
}
