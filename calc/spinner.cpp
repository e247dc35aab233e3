#include "calc/spinner.h"

#include "calc/display_formats.h"
#include "calc/extended.h"

namespace plimsa {

namespace {

struct SpinnerRule {
    double step;
    bool (*mayGoDown)(double value);
    bool (*mayGoUp)(double value);
    std::string (*format)(Extended value, const FormatSettings& settings);
    const char* suffix;
};

// Note the mixed senses: the rate's lower test is strict, the other three are not.
SpinnerRule ruleFor(Spinner spinner) {
    switch (spinner) {
        case Spinner::Amount:
            return {1000, [](double v) { return v >= 1100; },
                    [](double v) { return v < 100000000; }, currencyFormat, ""};
        case Spinner::Rate:
            return {1, [](double v) { return v > 1; }, [](double v) { return v < 99; },
                    percentFormat, "%"};
        case Spinner::Payment:
            return {10, [](double v) { return v >= 10; }, [](double v) { return v < 10000000; },
                    currencyFormat, ""};
        case Spinner::Years:
            break;
    }
    return {1, [](double v) { return v >= 2; }, [](double v) { return v < 100; }, wholeNumberFormat,
            ""};
}

}  // namespace

std::optional<std::string> spunText(Spinner spinner, SpinDirection direction, std::string_view text,
                                    const FormatSettings& settings) {
    const auto reading = strippedReading(text, settings);
    if (!reading) {
        return std::nullopt;
    }
    const SpinnerRule rule = ruleFor(spinner);
    double value = store(*reading);
    if (direction == SpinDirection::Down && rule.mayGoDown(value)) {
        value = store(Ext(value) - rule.step);
    } else if (direction == SpinDirection::Up && rule.mayGoUp(value)) {
        value = store(Ext(value) + rule.step);
    }
    return rule.format(value, settings) + rule.suffix;
}

}  // namespace plimsa
