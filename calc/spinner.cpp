/*
 * Turns an entry's text into its text after one spinner click. The text is read first, then the
 * field's rule supplies the step and its two tests, and the result is formatted for that field. No
 * state is kept between clicks.
 */
#include "calc/spinner.h"

#include "calc/display_formats.h"
#include "calc/extended.h"

namespace plimsa {

namespace {

struct SpinnerRule {
    double step;
    // Both tests see the value before the step, so they limit where a step may start, not where it
    // ends.
    bool (*mayGoDown)(double value);
    bool (*mayGoUp)(double value);
};

// Note the mixed senses: the rate's lower test is strict, the other three are not.
SpinnerRule ruleFor(Field field) {
    switch (field) {
        case Field::Amount:
            // An amount of 1100 steps down to 100, while 1099 stays put.
            return {1000, [](double v) { return v >= 1100; },
                    [](double v) { return v < 100000000; }};
        case Field::Rate:
            return {1, [](double v) { return v > 1; }, [](double v) { return v < 99; }};
        case Field::Payment:
            return {10, [](double v) { return v >= 10; }, [](double v) { return v < 10000000; }};
        case Field::Years:
        case Field::TotalPaid:  // no spinner; never asked for
        case Field::InterestPaid:
            break;
    }
    return {1, [](double v) { return v >= 2; }, [](double v) { return v < 100; }};
}

}  // namespace

std::optional<std::string> spunText(Field field, SpinDirection direction, std::string_view text,
                                    const FormatSettings& settings) {
    const auto reading = strippedReading(text, settings);
    if (!reading) {
        return std::nullopt;
    }
    const SpinnerRule rule = ruleFor(field);
    double value = toStoredDouble(*reading);
    if (direction == SpinDirection::Down && rule.mayGoDown(value)) {
        value = toStoredDouble(Checked(value) - rule.step);
    } else if (direction == SpinDirection::Up && rule.mayGoUp(value)) {
        value = toStoredDouble(Checked(value) + rule.step);
    }
    // A click refused by its bound also ends here: the value is unchanged, but its text is still
    // rewritten in the field's format.
    return displayText(field, value, settings);
}

}  // namespace plimsa
