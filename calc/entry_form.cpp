#include "calc/entry_form.h"

#include <optional>
#include <string_view>
#include <utility>

#include "calc/extra_payments.h"
#include "calc/strict_number.h"

namespace plimsa {

namespace {

// Amounts and rates with a point for their decimals and no grouping; no currency symbol.
const FormatSettings kPortable{
    .currencySymbol = {}, .thousandsSeparator = {}, .decimalSeparator = "."};

// An entry kept as typed, because it does not read, starts with this mark in the portable form;
// no entry that reads starts with it. Read back under another region, "100.5" typed where a
// point groups digits stays that faulty text rather than become 100.50.
constexpr std::string_view kAsTyped = "'";

std::optional<std::string> amountText(const std::string& text, const FormatSettings& from,
                                      const FormatSettings& to) {
    const StrictReading reading = readStrictAmount(text, from, kAmountLimitCents);
    if (reading.value && !reading.fault) {
        return amountEntryText(*reading.value, to);
    }
    return std::nullopt;
}

std::optional<std::string> wholeNumberText(const std::string& text, const FormatSettings& from) {
    const StrictReading reading = readStrictWholeNumber(text, from);
    if (reading.value && !reading.fault) {
        return std::to_string(*reading.value);
    }
    return std::nullopt;
}

// The rate's own digits and decimals, not a double written again: "7,125 %" is "7.125", never
// "7.12499...". The reading has judged the text a number, so only its digits and its decimal
// separator count.
std::optional<std::string> rateText(const std::string& text, const FormatSettings& from,
                                    const FormatSettings& to) {
    const StrictDecimal reading = readStrictPercent(text, from);
    if (!reading.value || reading.fault) {
        return std::nullopt;
    }
    std::string written;
    const std::string_view typed = text;
    for (std::size_t at = 0; at < typed.size();) {
        if (!from.decimalSeparator.empty() && typed.substr(at).starts_with(from.decimalSeparator)) {
            written += to.decimalSeparator;
            at += from.decimalSeparator.size();
        } else {
            if (typed[at] >= '0' && typed[at] <= '9') {
                written += typed[at];
            }
            ++at;
        }
    }
    return written;
}

}  // namespace

EntryRewriter::EntryRewriter(FormatSettings from, FormatSettings to, DateReader readDate,
                             DateWriter writeDate, bool portable)
    : from_(std::move(from)),
      to_(std::move(to)),
      readDate_(std::move(readDate)),
      writeDate_(std::move(writeDate)),
      portable_(portable) {}

EntryRewriter EntryRewriter::toPortable(const FormatSettings& settings, DateReader readDate) {
    return {settings, kPortable, std::move(readDate),
            [](const CivilDate& date) { return isoDateText(date); }, true};
}

EntryRewriter EntryRewriter::toRegional(const FormatSettings& settings, DateWriter writeDate) {
    return {kPortable, settings, parseIsoDate, std::move(writeDate), false};
}

// To the portable form each entry is rewritten, or marked and kept as typed; to the region's
// writing a marked entry comes back as it was typed, any other rewritten where it reads.
std::string EntryRewriter::entry(const std::string& text, const Rewrite& rewrite) const {
    if (!portable_) {
        if (text.starts_with(kAsTyped)) {
            return text.substr(kAsTyped.size());
        }
        return rewrite(text).value_or(text);
    }
    if (text.find_first_not_of(" \t") == std::string::npos) {
        return text;
    }
    return rewrite(text).value_or(std::string(kAsTyped) + text);
}

std::string EntryRewriter::amount(const std::string& text) const {
    return entry(text, [this](const std::string& t) { return amountText(t, from_, to_); });
}

std::string EntryRewriter::wholeNumber(const std::string& text) const {
    return entry(text, [this](const std::string& t) { return wholeNumberText(t, from_); });
}

std::string EntryRewriter::place(const std::string& text) const {
    return entry(text, [this](const std::string& t) -> std::optional<std::string> {
        if (std::optional<std::string> payment = wholeNumberText(t, from_)) {
            return payment;
        }
        if (const std::optional<CivilDate> date = readDate_(t)) {
            return writeDate_(*date);
        }
        return std::nullopt;
    });
}

std::string EntryRewriter::rate(const std::string& text) const {
    return entry(text, [this](const std::string& t) { return rateText(t, from_, to_); });
}

}  // namespace plimsa
