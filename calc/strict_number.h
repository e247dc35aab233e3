#pragma once

// Reading the entries that come beyond the calculator's four (extra payments and the like): a
// number as a user of the region writes it, and nothing else. The calculator's own fields keep
// only the digits and the decimal separator of whatever is typed; these refuse any text that is
// not a number, so that no figure ever follows from a value the field does not show.
//
// A number here is digits, grouped by the region's thousands separator only where it belongs
// (after the first one to three digits, then every three), and at most one decimal separator;
// an amount may carry the region's currency symbol before or after it and at most two decimals,
// a rate the percent sign and any decimals. Spaces around it are ignored. Where the region
// groups with a space of any kind, any space groups.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/cents.h"
#include "calc/format_settings.h"

namespace plimsa {

enum class NumberFault {
    NotANumber,       // not a number as the region writes one
    TooManyDecimals,  // an amount with more than two decimals
    Negative,         // a minus sign, or the brackets of an accounting format
    TooLarge,         // at or past the reader's limit
};

// What a strict reading gives: nothing and no fault for a text of spaces only, which the caller
// gives its default; a value; or the fault.
struct StrictReading {
    std::optional<std::int64_t> value{};
    std::optional<NumberFault> fault{};

    friend bool operator==(const StrictReading&, const StrictReading&) = default;
};

// A number with decimals, read as the nearest double, for a reading that keeps it as typed.
struct StrictDecimal {
    std::optional<double> value{};
    std::optional<NumberFault> fault{};

    friend bool operator==(const StrictDecimal&, const StrictDecimal&) = default;
};

// An amount of money, in cents, below `limit` cents.
StrictReading readStrictAmount(std::string_view text, const FormatSettings& settings, Cents limit);

// A whole number without decimals, below 10^15.
StrictReading readStrictWholeNumber(std::string_view text, const FormatSettings& settings);

// A rate in percent: any number of decimals, a percent sign before or after it allowed, below
// 10^15.
StrictDecimal readStrictPercent(std::string_view text, const FormatSettings& settings);

// An amount as the region writes one in a field, without grouping: "1234.50", "1234,50".
std::string amountEntryText(Cents cents, const FormatSettings& settings);

// An example of an amount in the region's writing, for a hint: "1,234.56", "1.234,56".
std::string amountExample(const FormatSettings& settings);

// A text the user typed, fit to be quoted in a message: its line breaks and tabs as spaces, and
// past 40 characters cut with an ellipsis.
std::string quotedEntry(std::string_view text);

}  // namespace plimsa
