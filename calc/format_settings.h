#pragma once

#include <string>

namespace plimsa {

// The regional number and currency settings on which every conversion and formatting call
// depends. Texts are UTF-8; a separator is one character (one code point) or, for the
// thousands separator only, none at all (empty).
struct FormatSettings {
    std::string currencySymbol;
    // The layouts of symbol and number, as numbered in kPositivePatterns and kNegativePatterns
    // (calc/number_format.cpp).
    int positiveCurrencyPattern = 0;  // 0..3
    int negativeCurrencyPattern = 0;  // 0..15
    std::string thousandsSeparator = ",";
    std::string decimalSeparator = ".";
    int currencyDecimals = 0;  // read from the region, used by no display format

    friend bool operator==(const FormatSettings&, const FormatSettings&) = default;
};

}  // namespace plimsa
