#include "calc/extra_payments_form.h"

#include <optional>
#include <string_view>

#include "calc/extra_payments.h"
#include "calc/strict_number.h"

namespace plimsa {

namespace {

// Amounts with a point for their decimals and no grouping; no currency symbol.
const FormatSettings kPortable{
    .currencySymbol = {}, .thousandsSeparator = {}, .decimalSeparator = "."};

// The three kinds of entry, each rewritten from one writing to another; a text that does not
// read in the first, or is empty, stays as it is.
std::string amount(const std::string& text, const FormatSettings& from, const FormatSettings& to) {
    const StrictReading reading = readStrictAmount(text, from, kExtraLimitCents);
    return reading.value && !reading.fault ? amountEntryText(*reading.value, to) : text;
}

std::optional<std::string> wholeNumber(const std::string& text, const FormatSettings& from) {
    const StrictReading reading = readStrictWholeNumber(text, from);
    if (reading.value && !reading.fault) {
        return std::to_string(*reading.value);
    }
    return std::nullopt;
}

std::string number(const std::string& text, const FormatSettings& from) {
    return wholeNumber(text, from).value_or(text);
}

// A place is a payment number before it is a date, as the plan's reading takes it.
std::string place(const std::string& text, const FormatSettings& from, const DateReader& readDate,
                  const DateWriter& writeDate) {
    if (std::optional<std::string> payment = wholeNumber(text, from)) {
        return *payment;
    }
    if (const std::optional<CivilDate> date = readDate(text)) {
        return writeDate(*date);
    }
    return text;
}

ExtraPaymentsText rewritten(const ExtraPaymentsText& text, const FormatSettings& from,
                            const FormatSettings& to, const DateReader& readDate,
                            const DateWriter& writeDate) {
    ExtraPaymentsText result = text;
    result.everyPayment = amount(text.everyPayment, from, to);
    result.everyPaymentFrom = number(text.everyPaymentFrom, from);
    result.everyYear = amount(text.everyYear, from, to);
    result.everyYearAt = number(text.everyYearAt, from);
    for (LumpSumText& lumpSum : result.lumpSums) {
        lumpSum.at = place(lumpSum.at, from, readDate, writeDate);
        lumpSum.amount = amount(lumpSum.amount, from, to);
    }
    return result;
}

}  // namespace

ExtraPaymentsText portableExtraPaymentsText(const ExtraPaymentsText& typed,
                                            const FormatSettings& settings,
                                            const DateReader& readDate) {
    return rewritten(typed, settings, kPortable, readDate,
                     [](const CivilDate& date) { return isoDateText(date); });
}

ExtraPaymentsText regionalExtraPaymentsText(const ExtraPaymentsText& portable,
                                            const FormatSettings& settings,
                                            const DateWriter& writeDate) {
    return rewritten(portable, kPortable, settings, parseIsoDate, writeDate);
}

}  // namespace plimsa
