/*
 * Reads amounts and payment places from typed text and writes a place back as text. The strict
 * readers do the parsing; the code here turns their outcome into a plan value, a worded fault, or
 * an out-of-range value that a later range check can word.
 */
#include "calc/entry_reading.h"

#include <limits>

#include "calc/limits.h"
#include "calc/strict_number.h"

namespace plimsa {

std::string_view trimmedEntry(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // Both positions are inclusive, hence the + 1: two spaces, "12" and a space give first 2, last
    // 3, length 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int planNumber(std::int64_t value) {
    // The cap comes before the narrowing cast: 3000000000 becomes 2147483647 instead of wrapping
    // to a negative number.
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

EntryAmount readEntryAmount(std::string_view text, const FormatSettings& settings) {
    const StrictReading reading = readStrictAmount(text, settings, kAmountLimitCents);
    if (!reading.fault) {
        return EntryAmount{reading.value.value_or(0)};
    }
    const std::string quoted = quotedEntry(trimmedEntry(text));
    switch (*reading.fault) {
        case NumberFault::NotANumber:
            return EntryAmount{
                0, withArguments(messages::kEntryNotAnAmount, {quoted, amountExample(settings)})};
        case NumberFault::TooManyDecimals:
            return EntryAmount{0, withArguments(messages::kEntryTooManyDecimals, {quoted})};
        case NumberFault::Negative:
            // Any negative entry becomes -1 cent, so the size typed is not kept; the sign is
            // enough for a range check.
            return EntryAmount{-1};
        case NumberFault::TooLarge:
            return EntryAmount{kAmountLimitCents};
    }
    return {};
}

std::optional<PaymentPlace> readPaymentPlace(std::string_view text, const FormatSettings& settings,
                                             const DateReader& readDate) {
    const StrictReading number = readStrictWholeNumber(text, settings);
    if (number.value) {
        return planNumber(*number.value);
    }
    // Calling an empty std::function would throw, so without a reader only payment numbers are
    // accepted.
    if (readDate) {
        if (const std::optional<CivilDate> date = readDate(text)) {
            return *date;
        }
    }
    return std::nullopt;
}

std::string paymentPlaceText(const PaymentPlace& at) {
    return std::holds_alternative<int>(at) ? std::to_string(std::get<int>(at))
                                           : isoDateText(std::get<CivilDate>(at));
}

}  // namespace plimsa
