#pragma once

// The eight values the calculator keeps between runs: their names in the settings store and the
// codes the two choices are stored as. Reading, writing and the tests all take them from here.

#include <array>
#include <string_view>

#include "calc/entries.h"

namespace plimsa::stored {

struct EntryName {
    Field field;
    const char* name;
};
// The four entry texts, in the order they are read and written.
inline constexpr std::array<EntryName, 4> kEntries{{{Field::Amount, "Amt"},
                                                    {Field::Rate, "Rate"},
                                                    {Field::Payment, "Payment"},
                                                    {Field::Years, "Years"}}};
inline constexpr const char* kPeriod = "Period";
inline constexpr const char* kSolveFor = "SolveFor";
// The window's position.
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kTop = "Top";

// The payment frequency: "1" monthly, "2" fortnightly, "3" weekly.
std::string_view periodCode(Period period);
// A stored frequency that is not empty: "1" and "2" as written, anything else weekly.
Period periodOfCode(std::string_view code);

// The unknown: "1" amount, "2" rate, "3" payment, "4" years (no choice included).
std::string_view solveForCode(SolveFor solveFor);
// A stored unknown that is not empty, by its first character: '1' to '3' as written, anything
// else years.
SolveFor solveForOfCode(std::string_view code);

}  // namespace plimsa::stored
