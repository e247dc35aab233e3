// The number conversion: any bytes give either a value or EConvertError with its exact message.
// A text is accepted exactly when it has the number form (spaces, one sign, a mantissa with the
// region's decimal separator, an exponent whose digits are taken while below 500, spaces), and
// its value is the decimal number rounded once, as the C library's strtold rounds it. A value
// shown in the currency or percent format reads back, through numbersonly, as the value shown.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/display_formats.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "oracle.h"
#include "tests/support/format_settings.h"

namespace plimsa::fuzz {
namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// The text rewritten for strtold ("-0123.45e-7"), or nothing when it has not the number form.
std::optional<std::string> numberForm(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    const auto spaces = [&] {
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
    };
    spaces();
    std::string form;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        form += text[i++];
    }
    form += '0';
    bool mantissa = false;
    for (; i < text.size() && digit(text[i]); ++i) {
        form += text[i];
        mantissa = true;
    }
    form += '.';
    if (text.substr(i).starts_with(separator)) {
        mantissa = true;
        for (i += separator.size(); i < text.size() && digit(text[i]); ++i) {
            form += text[i];
        }
    }
    if (!mantissa) {
        return std::nullopt;
    }
    form += "0e";
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            form += text[i++];
        }
        int exponent = 0;
        for (; i < text.size() && digit(text[i]) && exponent < 500; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
        }
        form += std::to_string(exponent);
    } else {
        form += '0';
    }
    spaces();
    if (i != text.size()) {
        return std::nullopt;
    }
    return form;
}

void checkConversion(std::string_view text, const FormatSettings& settings) {
    const auto form = numberForm(text, settings.decimalSeparator);
    std::optional<Extended> value;
    try {
        value = textToFloat(text, settings);
    } catch (const EConvertError& error) {
        expect(sameMessage(error.what(), conversionMessage(text)),
               "wrong conversion message: " + shown(error.what()));
        expect(!form || std::isinf(std::strtold(form->c_str(), nullptr)),
               "a number text was refused: " + shown(text));
        return;
    }
    expect(form.has_value(), "a text that is no number was read: " + shown(text));
    const Extended expected = std::strtold(form->c_str(), nullptr);
    expect(!std::isinf(expected), "a value past the extended range was read: " + shown(text));
    expect(*value == expected && std::signbit(*value) == std::signbit(expected),
           "a number text was read as another value: " + shown(text));
}

// Shown in `format` and read back, the value gives the same text and lies within `slack` of the
// value shown. The exponent form cannot be read back: numbersonly drops its "E".
void checkReadBack(double value, std::string (*format)(Extended, const FormatSettings&),
                   const char* suffix, Extended slack, const FormatSettings& settings) {
    const std::string text = format(value, settings) + suffix;
    if (text.find('E') != std::string::npos) {
        return;
    }
    std::optional<Extended> back;
    try {
        back = strippedReading(text, settings);
    } catch (const EConvertError&) {
        finding("a displayed value does not read back: " + text);
    }
    // The negative currency pattern's parentheses strip away with the sign.
    const Extended signedBack = std::signbit(value) ? -*back : *back;
    expect(back.has_value() && format(signedBack, settings) + suffix == text,
           "a displayed value reads back as another text: " + text);
    expect(std::fabs(*back - std::fabs(static_cast<Extended>(value))) <= slack,
           "a displayed value is too far from the value: " + text);
}

}  // namespace
}  // namespace plimsa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plimsa;
    using namespace plimsa::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FormatSettings& dot = test_support::kDollar;
    const FormatSettings& comma = test_support::kGermany;
    checkConversion(text, dot);
    checkConversion(text, comma);

    std::optional<Extended> value;
    try {
        value = textToFloat(text, dot);
    } catch (const EConvertError&) {
        return 0;
    }
    const Extended magnitude = std::fabs(*value);
    if (magnitude > 1.7e308L) {
        return 0;  // the callers store the value as a double, which it does not fit
    }
    const auto stored = static_cast<double>(*value);
    const Extended slack = 1e-12L * magnitude;
    checkReadBack(stored, currencyFormat, "", 0.005L + slack, dot);
    checkReadBack(-stored, currencyFormat, "", 0.005L + slack, dot);
    checkReadBack(stored, percentFormat, "%", 0.005L + 0.006L * magnitude, dot);
    return 0;
}
