#include "calc/cents.h"

#include <cmath>

#include "calc/display_formats.h"

namespace plimsa {

// The conversion rounds to nearest, halves to even (the FPU's mode; a truncating cast would
// switch modes, slowly, on every row), and a half left below is moved up.
Cents roundToCents(Checked value) {
    const Extended v = value.value();
    if (!(v >= 0 && v < 0x1p62L)) {
        return static_cast<Cents>(std::round(v));
    }
    const auto nearest = static_cast<Cents>(std::llrint(v));
    return v - static_cast<Extended>(nearest) == 0.5L ? nearest + 1 : nearest;
}

Cents centsOf(double units) {
    return roundToCents(Checked(units) * 100);
}

std::string centsText(Cents cents) {
    const unsigned long long magnitude = cents < 0 ? 0ULL - static_cast<unsigned long long>(cents)
                                                   : static_cast<unsigned long long>(cents);
    std::string text = std::to_string(magnitude / 100);
    const unsigned long long hundredths = magnitude % 100;
    text += '.';
    text += static_cast<char>('0' + hundredths / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return cents < 0 ? "-" + text : text;
}

Extended centsValue(Cents cents) {
    return static_cast<Extended>(cents) / 100;
}

std::string centsFormat(Cents cents, const FormatSettings& settings) {
    return currencyFormat(centsValue(cents), settings);
}

}  // namespace plimsa
