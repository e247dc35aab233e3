/*
 * Writes a rate's digits once, in plainRateText; rateText changes only the point and adds the
 * sign, so both show the same number.
 */
#include "calc/rate_text.h"

#include <array>
#include <charconv>

namespace plimsa {

std::string plainRateText(double annualRate) {
    // Fixed notation writes every place out: the largest double has 309 digits and 5e-324 takes
    // 326 characters, so 400 are enough.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), annualRate,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string rateText(double annualRate, const FormatSettings& settings) {
    std::string text = plainRateText(annualRate);
    // A whole rate such as 7 is written without a point and keeps its digits as they are.
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, settings.decimalSeparator);
    }
    return text + "%";
}

}  // namespace plimsa
