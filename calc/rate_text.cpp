#include "calc/rate_text.h"

#include <array>
#include <charconv>

#include "calc/number_format.h"

namespace plimsa {

std::string shortestRateText(double percent, const FormatSettings& settings) {
    // Fixed without a precision is the shortest text that reads back exactly; the longest such
    // text of any double (the smallest subnormal) takes under 400 characters.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent,
                                       std::chars_format::fixed);
    std::string text(buffer.data(), written.ptr);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, settings.decimalSeparator);
    }
    return text;
}

std::string aprText(double percent, const FormatSettings& settings) {
    return floatToText(percent, FloatStyle::Fixed, 18, 3, settings) + " %";
}

}  // namespace plimsa
