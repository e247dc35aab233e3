#pragma once

// What the readers of the plan's entries share, the extra payments' and the loan changes': an
// entry trimmed, an amount read with the faults of its writing worded, a payment's place (its
// number or a date) read and quoted, and the faults kept with their entries in the entries'
// order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/cents.h"
#include "calc/civil_date.h"
#include "calc/format_settings.h"
#include "calc/messages.h"

namespace plimsa {

// Reads a date as the front end's user writes it; nothing when the text is no date.
using DateReader = std::function<std::optional<CivilDate>(std::string_view)>;

// A payment number, or a date: the first payment on or after it.
using PaymentPlace = std::variant<int, CivilDate>;

// The entry without the spaces and tabs around it.
std::string_view trimmedEntry(std::string_view text);

// A number read as the plan's int: one past its range stays past it.
int planNumber(std::int64_t value);

// An amount in cents; empty is 0. A negative amount reads as below zero and one past the strict
// reader's limit as that limit, for the judgement of the range to word; any other fault of its
// writing is worded in `fault`, and the amount is then 0.
struct EntryAmount {
    Cents cents = 0;
    std::optional<std::string> fault{};
};

EntryAmount readEntryAmount(std::string_view text, const FormatSettings& settings);

// A place typed (trimmed, not empty): a payment number before it is a date read by `readDate`;
// nothing when it is neither.
std::optional<PaymentPlace> readPaymentPlace(std::string_view text, const FormatSettings& settings,
                                             const DateReader& readDate);

// A place as the plan holds it, for a message: the payment's number, or the date as YYYY-MM-DD.
std::string paymentPlaceText(const PaymentPlace& at);

// The faults of a plan's entries, each with its entry's name (`Namer`, the front end's) and kept
// in the entries' order. `Fault` is built as {field, row, reason, message}.
template <typename Fault, typename Field>
class EntryFaults {
  public:
    using Namer = std::function<std::string(Field field, std::size_t row)>;

    explicit EntryFaults(Namer name) : name_(std::move(name)) {}

    void add(Field field, std::size_t row, std::string reason) {
        std::string message = withArguments(messages::kEntryFault, {name_(field, row), reason});
        kept_.push_back(Kept{Fault{field, row, std::move(reason), std::move(message)}, row});
    }

    // An amount read by readEntryAmount, the fault of its writing kept with its entry.
    Cents amount(std::string_view text, const FormatSettings& settings, Field field,
                 std::size_t row = 0) {
        EntryAmount read = readEntryAmount(text, settings);
        if (read.fault) {
            add(field, row, std::move(*read.fault));
        }
        return read.cents;
    }

    // The faults of the writing and those of the ranges together, sorted by `order(field, row)`;
    // none at or past an entry whose range fault ends the judgement, since nothing there was
    // judged. `rowOf(range)` is the row a range fault's entry was typed in.
    template <typename RangeFault, typename RowOf, typename Order>
    std::vector<Fault> withRanges(const std::vector<RangeFault>& ranges, const RowOf& rowOf,
                                  const Order& order) {
        const auto orderOf = [&order](const Kept& kept) {
            return order(kept.fault.field, kept.row);
        };
        for (const RangeFault& range : ranges) {
            if (range.endsThePlan) {
                const auto end = order(range.field, rowOf(range));
                std::erase_if(kept_,
                              [&](const Kept& written) { return !(orderOf(written) < end); });
            }
        }
        for (const RangeFault& range : ranges) {
            add(range.field, rowOf(range), range.reason);
        }
        std::stable_sort(kept_.begin(), kept_.end(),
                         [&](const Kept& a, const Kept& b) { return orderOf(a) < orderOf(b); });
        std::vector<Fault> faults;
        faults.reserve(kept_.size());
        for (Kept& kept : kept_) {
            faults.push_back(std::move(kept.fault));
        }
        kept_.clear();
        return faults;
    }

  private:
    struct Kept {
        Fault fault;
        std::size_t row = 0;
    };

    Namer name_;
    std::vector<Kept> kept_;
};

}  // namespace plimsa
