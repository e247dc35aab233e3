/*
 * Turns numbers into display text and field text back into numbers. The formatters differ just in
 * the style, precision and decimals they hand to floatToText, and displayText picks one of them by
 * field. The two readings end in textToFloat, one after numbersonly and one directly. Nothing is
 * stored here: whatever depends on the region comes in through the settings.
 */
#include "calc/display_formats.h"

#include "calc/number_format.h"
#include "calc/number_text.h"

namespace plimsa {

std::string currencyFormat(Extended value, const FormatSettings& settings) {
    return floatToText(value, FloatStyle::Currency, 14, 2, settings);
}

std::string wholeCurrencyFormat(Extended value, const FormatSettings& settings) {
    return floatToText(value, FloatStyle::Currency, 14, 0, settings);
}

std::string percentFormat(Extended value, const FormatSettings& settings) {
    return floatToText(value, FloatStyle::Fixed, 3, 2, settings);
}

std::string wholeNumberFormat(Extended value, const FormatSettings& settings) {
    return floatToText(value, FloatStyle::Fixed, 3, 0, settings);
}

std::string countFormat(Extended count, const FormatSettings& settings) {
    return floatToText(count, FloatStyle::Number, 18, 0, settings);
}

std::string yearsResultFormat(Extended value, const FormatSettings& settings) {
    // The years are asked for with precision 0, which the formatting routine raises to 2.
    return floatToText(value, FloatStyle::Fixed, 0, 1, settings);
}

std::string displayText(Field field, Extended value, const FormatSettings& settings) {
    switch (field) {
        case Field::Rate:
            return percentFormat(value, settings) + "%";
        case Field::Years:
            return wholeNumberFormat(value, settings);
        case Field::Amount:
        case Field::Payment:
        case Field::TotalPaid:
        case Field::InterestPaid:
            // The totals share the currency format with amount and payment. With no default label,
            // a compiler that checks enum switches can point out a new Field.
            break;
    }
    return currencyFormat(value, settings);
}

std::optional<Extended> strippedReading(std::string_view text, const FormatSettings& settings) {
    if (text.empty()) {
        // Empty text gives no value, which callers can tell from a typed zero; a lone space is not
        // empty and goes on to the conversion.
        return std::nullopt;
    }
    return textToFloat(numbersonly(text, settings.decimalSeparator), settings);
}

std::optional<Extended> plainReading(std::string_view text, const FormatSettings& settings) {
    if (text.empty()) {
        return std::nullopt;
    }
    return textToFloat(text, settings);
}

}  // namespace plimsa
