#pragma once

// The rate changes and fees as a user types them, and their reading into a plan. Every entry is
// read strictly (calc/strict_number.h), as the extra payments' are: a text that is not a number
// is a fault named with its entry, never a different number. Every faulty entry is reported,
// each rate change in its own row.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/entry_reading.h"
#include "calc/format_settings.h"
#include "calc/loan_changes.h"

namespace plimsa {

// A rate change as typed: its place (a payment number or a date) and its yearly rate, a number
// in the user's writing with or without a percent sign ("7.5", "7,5 %").
struct RateChangeText {
    std::string at{};
    std::string rate{};

    friend bool operator==(const RateChangeText&, const RateChangeText&) = default;
};

// The changes as typed: the rate changes' rows, of which a row with neither a place nor a rate
// is no change; the fees (empty: none).
struct LoanChangesText {
    std::vector<RateChangeText> rateChanges{};
    RateChangeEffect effect = RateChangeEffect::RecomputePayment;
    std::string startFee{};
    std::string paymentFee{};

    friend bool operator==(const LoanChangesText&, const LoanChangesText&) = default;
};

// How a front end names an entry to its user: a field's caption, an option. `rateChange` is the
// row's index in LoanChangesText::rateChanges, for a rate change's two entries.
using LoanChangeFieldNamer =
    std::function<std::string(LoanChangeField field, std::size_t rateChange)>;

// The window's names: "Rate change 3, from payment", "Rate change 3, rate", "Fee at the start",
// "Fee with every payment".
std::string loanChangeFieldCaption(LoanChangeField field, std::size_t rateChange);

struct LoanChangeFault {
    LoanChangeField field = LoanChangeField::RateChangeAt;
    std::size_t rateChange = 0;  // the row, for a rate change's entry
    std::string reason{};        // the fault alone, for a note beside its entry
    std::string message{};       // the fault with its entry's name, for a line apart from it

    friend bool operator==(const LoanChangeFault&, const LoanChangeFault&) = default;
};

struct LoanChangesReading {
    std::optional<RateChanges> rateChanges{};
    std::optional<Fees> fees{};  // both set when read, neither when any entry is at fault
    std::vector<LoanChangeFault> faults{};
    std::string message{};  // the first fault's message; empty when read
    // For each row of LoanChangesText::rateChanges, the change of the plan it became; none for
    // a row left empty.
    std::vector<std::optional<std::size_t>> rateChangeOfRow{};
};

// The changes, or every fault of the texts in the entries' order (the rate changes' rows, then
// the start fee, then the payment fee). Faults: a place that is neither a payment number nor a
// date read by `readDate`, a payment number outside 2 to 100,000, a change with a rate and no
// place or a place and no rate, a rate that is no number or lies outside above 0 to below 100,
// two changes at the same payment number, more than 100 changes, a fee that is no amount, has
// more than two decimals, is negative or is a trillion or more.
LoanChangesReading readLoanChanges(const LoanChangesText& text, const FormatSettings& settings,
                                   const DateReader& readDate = parseIsoDate,
                                   const LoanChangeFieldNamer& name = loanChangeFieldCaption);

}  // namespace plimsa
