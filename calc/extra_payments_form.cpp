#include "calc/extra_payments_form.h"

#include <functional>
#include <optional>
#include <string_view>

#include "calc/extra_payments.h"
#include "calc/strict_number.h"

namespace plimsa {

namespace {

// Amounts with a point for their decimals and no grouping; no currency symbol.
const FormatSettings kPortable{
    .currencySymbol = {}, .thousandsSeparator = {}, .decimalSeparator = "."};

// The three kinds of entry, each rewritten from one writing to another; nothing for a text that
// does not read in the first.
std::optional<std::string> amount(const std::string& text, const FormatSettings& from,
                                  const FormatSettings& to) {
    const StrictReading reading = readStrictAmount(text, from, kAmountLimitCents);
    if (reading.value && !reading.fault) {
        return amountEntryText(*reading.value, to);
    }
    return std::nullopt;
}

std::optional<std::string> wholeNumber(const std::string& text, const FormatSettings& from) {
    const StrictReading reading = readStrictWholeNumber(text, from);
    if (reading.value && !reading.fault) {
        return std::to_string(*reading.value);
    }
    return std::nullopt;
}

// A place is a payment number before it is a date, as the plan's reading takes it.
std::optional<std::string> place(const std::string& text, const FormatSettings& from,
                                 const DateReader& readDate, const DateWriter& writeDate) {
    if (std::optional<std::string> payment = wholeNumber(text, from)) {
        return payment;
    }
    if (const std::optional<CivilDate> date = readDate(text)) {
        return writeDate(*date);
    }
    return std::nullopt;
}

// An entry kept as typed, because it does not read, starts with this mark in the portable form;
// no entry that reads starts with it. Read back under another region, "100.5" typed where a
// point groups digits stays that faulty text rather than become 100.50.
constexpr std::string_view kAsTyped = "'";

using Rewrite = std::function<std::optional<std::string>(const std::string&)>;

// To the portable form: each entry rewritten, or marked and kept as typed; an empty one stays.
std::string toPortable(const std::string& typed, const Rewrite& rewrite) {
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        return typed;
    }
    return rewrite(typed).value_or(std::string(kAsTyped) + typed);
}

// To the region's writing: a marked entry as it was typed; any other rewritten where it reads.
std::string toRegional(const std::string& portable, const Rewrite& rewrite) {
    if (portable.starts_with(kAsTyped)) {
        return portable.substr(kAsTyped.size());
    }
    return rewrite(portable).value_or(portable);
}

ExtraPaymentsText rewritten(const ExtraPaymentsText& text,
                            std::string (*entry)(const std::string&, const Rewrite&),
                            const FormatSettings& from, const FormatSettings& to,
                            const DateReader& readDate, const DateWriter& writeDate) {
    const Rewrite amountOf = [&](const std::string& t) { return amount(t, from, to); };
    const Rewrite numberOf = [&](const std::string& t) { return wholeNumber(t, from); };
    const Rewrite placeOf = [&](const std::string& t) {
        return place(t, from, readDate, writeDate);
    };
    ExtraPaymentsText result = text;
    result.everyPayment = entry(text.everyPayment, amountOf);
    result.everyPaymentFrom = entry(text.everyPaymentFrom, numberOf);
    result.everyYear = entry(text.everyYear, amountOf);
    result.everyYearAt = entry(text.everyYearAt, numberOf);
    for (LumpSumText& lumpSum : result.lumpSums) {
        lumpSum.at = entry(lumpSum.at, placeOf);
        lumpSum.amount = entry(lumpSum.amount, amountOf);
    }
    return result;
}

}  // namespace

ExtraPaymentsText portableExtraPaymentsText(const ExtraPaymentsText& typed,
                                            const FormatSettings& settings,
                                            const DateReader& readDate) {
    return rewritten(typed, toPortable, settings, kPortable, readDate,
                     [](const CivilDate& date) { return isoDateText(date); });
}

ExtraPaymentsText regionalExtraPaymentsText(const ExtraPaymentsText& portable,
                                            const FormatSettings& settings,
                                            const DateWriter& writeDate) {
    return rewritten(portable, toRegional, kPortable, settings, parseIsoDate, writeDate);
}

}  // namespace plimsa
