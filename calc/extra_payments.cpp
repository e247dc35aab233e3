#include "calc/extra_payments.h"

#include <algorithm>

#include "calc/display_formats.h"
#include "calc/error_text.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/messages.h"
#include "calc/schedule.h"

namespace plimsa {

namespace {

// Extras of a trillion currency units or more could overflow the sums of cents.
constexpr Cents kExtraLimitCents = 100'000'000'000'000;
constexpr int kLastPaymentNumber = 100000;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole number in plain digits, at most six of them; nothing for any other text.
std::optional<int> wholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isPaymentNumber(int number) {
    return number >= 1 && number <= kLastPaymentNumber;
}

// The yearly extra's payment within a year: 1 to the payments in a year.
bool isPaymentOfAYear(int number, Period period) {
    return number >= 1 && number <= periodsPerYear(period);
}

std::string yearlyAtFault(Period period) {
    return withArguments(messages::kExtraYearlyAt, {std::to_string(periodsPerYear(period))});
}

bool isScheduleDate(const CivilDate& date) {
    return isValidDate(date) && date.year >= 1 && date.year <= 9999;
}

// Reading stops at the first faulty entry; its message is the reading's outcome.
struct Fault {
    std::string message;
};

// A minus sign, or the brackets of a negative amount in an accounting format: the amount
// field's reading keeps only digits and the decimal separator, and would read "-5" as 5.
bool looksNegative(std::string_view text) {
    const std::string_view kept = trimmed(text);
    return kept.find('-') != std::string_view::npos ||
           kept.find("\u2212") != std::string_view::npos ||
           (kept.starts_with('(') && kept.ends_with(')'));
}

// An amount as the Loan Amount field reads it, in cents; empty is none.
Cents readAmount(std::string_view text, const FormatSettings& settings) {
    if (looksNegative(text)) {
        throw Fault{translated(messages::kExtraNegative)};
    }
    std::optional<Extended> value;
    try {
        value = strippedReading(text, settings);
    } catch (const EConvertError& error) {
        throw Fault{defaultErrorText(error.what())};
    }
    if (!value) {
        return 0;
    }
    const double units = toStoredDouble(*value);
    if (!(units >= 0)) {
        throw Fault{translated(messages::kExtraNegative)};
    }
    if (!(units < 1e12)) {
        throw Fault{translated(messages::kExtraTooLarge)};
    }
    return centsOf(units);
}

int readPaymentNumber(std::string_view text, int byDefault) {
    const std::string_view digits = trimmed(text);
    if (digits.empty()) {
        return byDefault;
    }
    const auto number = wholeNumber(digits);
    if (!number || !isPaymentNumber(*number)) {
        throw Fault{withArguments(messages::kExtraPaymentNumber, {digits})};
    }
    return *number;
}

LumpSum readLumpSum(const LumpSumText& text, const FormatSettings& settings,
                    const DateReader& readDate) {
    LumpSum lump;
    lump.amount = readAmount(text.amount, settings);
    const std::string_view at = trimmed(text.at);
    if (at.empty()) {
        throw Fault{translated(messages::kLumpSumWithoutPlace)};
    }
    if (const auto number = wholeNumber(at)) {
        if (!isPaymentNumber(*number)) {
            throw Fault{withArguments(messages::kExtraPaymentNumber, {at})};
        }
        lump.at = *number;
        return lump;
    }
    const std::optional<CivilDate> date = readDate ? readDate(at) : std::nullopt;
    if (!date || !isScheduleDate(*date)) {
        throw Fault{withArguments(messages::kLumpSumPlace, {at})};
    }
    lump.at = *date;
    return lump;
}

}  // namespace

bool ExtraPayments::any() const {
    return everyPayment > 0 || everyYear > 0 ||
           std::any_of(lumpSums.begin(), lumpSums.end(),
                       [](const LumpSum& lump) { return lump.amount > 0; });
}

std::optional<std::string> firstExtraFault(const ExtraPayments& extras, Period period) {
    const auto badAmount = [](Cents cents) { return cents < 0 || cents >= kExtraLimitCents; };
    const auto amountFault = [](Cents cents) {
        return translated(cents < 0 ? messages::kExtraNegative : messages::kExtraTooLarge);
    };
    if (badAmount(extras.everyPayment)) {
        return amountFault(extras.everyPayment);
    }
    if (!isPaymentNumber(extras.everyPaymentFrom)) {
        return withArguments(messages::kExtraPaymentNumber,
                             {std::to_string(extras.everyPaymentFrom)});
    }
    if (badAmount(extras.everyYear)) {
        return amountFault(extras.everyYear);
    }
    if (extras.everyYearAt && !isPaymentOfAYear(*extras.everyYearAt, period)) {
        return yearlyAtFault(period);
    }
    if (extras.lumpSums.size() > static_cast<std::size_t>(kMaxLumpSums)) {
        return translated(messages::kTooManyLumpSums);
    }
    for (const LumpSum& lump : extras.lumpSums) {
        if (badAmount(lump.amount)) {
            return amountFault(lump.amount);
        }
        if (const auto* number = std::get_if<int>(&lump.at); number && !isPaymentNumber(*number)) {
            return withArguments(messages::kExtraPaymentNumber, {std::to_string(*number)});
        }
        if (const auto* date = std::get_if<CivilDate>(&lump.at); date && !isScheduleDate(*date)) {
            return withArguments(messages::kLumpSumPlace, {isoDateText(*date)});
        }
    }
    return std::nullopt;
}

ExtraPaymentsReading readExtraPayments(const ExtraPaymentsText& text, Period period,
                                       const FormatSettings& settings, const DateReader& readDate) {
    try {
        ExtraPayments extras;
        extras.effect = text.effect;
        extras.everyPayment = readAmount(text.everyPayment, settings);
        extras.everyPaymentFrom = readPaymentNumber(text.everyPaymentFrom, 1);
        extras.everyYear = readAmount(text.everyYear, settings);
        if (const std::string_view at = trimmed(text.everyYearAt); !at.empty()) {
            const auto number = wholeNumber(at);
            if (!number || !isPaymentOfAYear(*number, period)) {
                throw Fault{yearlyAtFault(period)};
            }
            extras.everyYearAt = *number;
        }
        for (const LumpSumText& lump : text.lumpSums) {
            // A row left empty is no lump sum.
            if (trimmed(lump.at).empty() && trimmed(lump.amount).empty()) {
                continue;
            }
            if (extras.lumpSums.size() == static_cast<std::size_t>(kMaxLumpSums)) {
                throw Fault{translated(messages::kTooManyLumpSums)};
            }
            extras.lumpSums.push_back(readLumpSum(lump, settings, readDate));
        }
        return ExtraPaymentsReading{std::move(extras), {}};
    } catch (const Fault& fault) {
        return ExtraPaymentsReading{std::nullopt, fault.message};
    }
}

PaymentTime timeOfPayments(int payments, Period period) {
    const int perYear = periodsPerYear(period);
    PaymentTime time;
    time.years = payments / perYear;
    const int rest = payments % perYear;
    switch (period) {
        case Period::Weekly:
            time.weeks = rest;
            break;
        case Period::Fortnightly:
            time.weeks = rest * 2;
            break;
        case Period::Monthly:
            time.months = rest;
            break;
    }
    return time;
}

}  // namespace plimsa
