#pragma once

// The extra payments as a user types them, and their reading into a plan. Every entry is read
// strictly (calc/strict_number.h): a text that is not a number is a fault named with its entry,
// never a different number. Every faulty entry is reported, each lump sum in its own row.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/civil_date.h"
#include "calc/entry_reading.h"
#include "calc/extra_payments.h"
#include "calc/format_settings.h"

namespace plimsa {

// A lump sum as typed: its place (a payment number or a date) and its amount.
struct LumpSumText {
    std::string at{};
    std::string amount{};

    friend bool operator==(const LumpSumText&, const LumpSumText&) = default;
};

// The plan as typed: amounts (empty: none), payment numbers (empty: the default), and the lump
// sums' rows, of which a row with neither a place nor an amount is no lump sum.
struct ExtraPaymentsText {
    std::string everyPayment{};
    std::string everyPaymentFrom{};
    std::string everyYear{};
    std::string everyYearAt{};
    std::vector<LumpSumText> lumpSums{};
    ExtraEffect effect = ExtraEffect::ShortenTerm;

    friend bool operator==(const ExtraPaymentsText&, const ExtraPaymentsText&) = default;
};

// How a front end names an entry to its user: a field's caption, an option. `lumpSum` is the
// row's index in ExtraPaymentsText::lumpSums, for the lump sums' two entries.
using ExtraFieldNamer = std::function<std::string(ExtraField field, std::size_t lumpSum)>;

// The window's names: "With every payment", "Lump sum 3, amount".
std::string extraFieldCaption(ExtraField field, std::size_t lumpSum);

struct ExtraFault {
    ExtraField field = ExtraField::EveryPayment;
    std::size_t lumpSum = 0;  // the row, for a lump sum's entry
    std::string reason{};     // the fault alone, for a note beside its entry
    std::string message{};    // the fault with its entry's name, for a line apart from it

    friend bool operator==(const ExtraFault&, const ExtraFault&) = default;
};

// The plan, or every fault of the texts in the entries' order. Faults: an amount that is no
// amount, has more than two decimals, is negative or is a trillion or more; a payment number
// that is none or is outside 1 to 100,000; a yearly payment outside 1 to the payments in a year
// of `period`; a lump sum with an amount and no place, or a place that is neither a payment
// number nor a date read by `readDate`; more than 1,000 lump sums.
struct ExtraPaymentsReading {
    std::optional<ExtraPayments> extras{};
    std::vector<ExtraFault> faults{};
    std::string message{};  // the first fault's message; empty when read
    // For each row of ExtraPaymentsText::lumpSums, the lump sum of the plan it became; none for
    // a row left empty.
    std::vector<std::optional<std::size_t>> lumpSumOfRow{};
};

ExtraPaymentsReading readExtraPayments(const ExtraPaymentsText& text, Period period,
                                       const FormatSettings& settings,
                                       const DateReader& readDate = parseIsoDate,
                                       const ExtraFieldNamer& name = extraFieldCaption);

}  // namespace plimsa
