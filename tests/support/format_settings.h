#pragma once

// The regional formats the tests, the fuzzers and the benchmarks run under, spelled out field by
// field.

#include "calc/format_settings.h"

namespace plimsa::test_support {

// Dollars with the minus sign in parentheses ("($1.00)"), as the engine's tables use.
inline const FormatSettings kDollar{.currencySymbol = "$",
                                    .positiveCurrencyPattern = 0,
                                    .negativeCurrencyPattern = 0,
                                    .thousandsSeparator = ",",
                                    .decimalSeparator = ".",
                                    .currencyDecimals = 2};

// en_US as the program reads it from the C library: "-$1.00".
inline const FormatSettings kUnitedStates{.currencySymbol = "$",
                                          .positiveCurrencyPattern = 0,
                                          .negativeCurrencyPattern = 1,
                                          .thousandsSeparator = ",",
                                          .decimalSeparator = ".",
                                          .currencyDecimals = 2};

// de_DE: "1.234,50 €", "-1.234,50 €".
inline const FormatSettings kGermany{.currencySymbol = "\u20ac",
                                     .positiveCurrencyPattern = 3,
                                     .negativeCurrencyPattern = 8,
                                     .thousandsSeparator = ".",
                                     .decimalSeparator = ",",
                                     .currencyDecimals = 2};

}  // namespace plimsa::test_support
