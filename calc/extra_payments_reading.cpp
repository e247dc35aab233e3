#include "calc/extra_payments_reading.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <variant>

#include "calc/messages.h"
#include "calc/strict_number.h"

namespace plimsa {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Where an entry stands in the entries' order: the four of the kinds, then each lump sum's row,
// its place before its amount.
std::size_t entryOrder(ExtraField field, std::size_t row) {
    switch (field) {
        case ExtraField::LumpSumAt:
            return 4 + 2 * row;
        case ExtraField::LumpSumAmount:
            return 5 + 2 * row;
        default:
            return static_cast<std::size_t>(field);
    }
}

bool isLumpSumField(ExtraField field) {
    return field == ExtraField::LumpSumAt || field == ExtraField::LumpSumAmount;
}

// A number read as the plan's int: one past its range stays past it.
int clampedNumber(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

// Parses the entries one by one, keeping each fault of their writing with the entry it is
// about; such an entry holds a value in range, so that only its writing is reported. Whether the
// values are in range is judged afterwards, once, by extraRangeFaults.
class PlanParser {
  public:
    PlanParser(const FormatSettings& settings, const ExtraFieldNamer& name)
        : settings_(settings), name_(name) {}

    // An amount in cents; empty is none. A negative amount reads as below zero and one past the
    // strict reader's limit as that limit, for the judgement of the range to word.
    Cents amount(std::string_view text, ExtraField field, std::size_t row = 0) {
        const StrictReading reading = readStrictAmount(text, settings_, kAmountLimitCents);
        if (!reading.fault) {
            return reading.value.value_or(0);
        }
        const std::string quoted = quotedEntry(trimmed(text));
        switch (*reading.fault) {
            case NumberFault::NotANumber:
                fault(
                    field, row,
                    withArguments(messages::kEntryNotAnAmount, {quoted, amountExample(settings_)}));
                break;
            case NumberFault::TooManyDecimals:
                fault(field, row, withArguments(messages::kEntryTooManyDecimals, {quoted}));
                break;
            case NumberFault::Negative:
                return -1;
            case NumberFault::TooLarge:
                return kAmountLimitCents;
        }
        return 0;
    }

    // A payment number; empty is `byDefault`.
    int paymentNumber(std::string_view text, int byDefault, ExtraField field) {
        const StrictReading reading = readStrictWholeNumber(text, settings_);
        if (reading.value) {
            return clampedNumber(*reading.value);
        }
        if (reading.fault) {
            fault(field, 0,
                  withArguments(messages::kExtraPaymentNumber, {quotedEntry(trimmed(text))}));
        }
        return byDefault;
    }

    // The payment of each year with the yearly extra; empty is the year's last.
    std::optional<int> paymentOfTheYear(std::string_view text, Period period) {
        const StrictReading reading = readStrictWholeNumber(text, settings_);
        if (reading.value) {
            return clampedNumber(*reading.value);
        }
        if (reading.fault) {
            fault(
                ExtraField::EveryYearAt, 0,
                withArguments(messages::kExtraYearlyAt, {std::to_string(periodsPerYear(period))}));
        }
        return std::nullopt;
    }

    // A lump sum's place: a payment number, or a date read by `readDate`.
    std::variant<int, CivilDate> place(std::string_view text, std::size_t row,
                                       const DateReader& readDate) {
        const std::string_view at = trimmed(text);
        if (at.empty()) {
            fault(ExtraField::LumpSumAt, row, translated(messages::kLumpSumWithoutPlace));
            return 1;
        }
        const StrictReading number = readStrictWholeNumber(at, settings_);
        if (number.value) {
            return clampedNumber(*number.value);
        }
        if (readDate) {
            if (const std::optional<CivilDate> date = readDate(at)) {
                return *date;
            }
        }
        fault(ExtraField::LumpSumAt, row,
              withArguments(messages::kLumpSumPlace, {quotedEntry(at)}));
        return 1;
    }

    void fault(ExtraField field, std::size_t row, std::string reason) {
        std::string message = withArguments(messages::kEntryFault, {name_(field, row), reason});
        faults_.push_back(ExtraFault{field, row, std::move(reason), std::move(message)});
    }

    // The faults of the writing and those of the ranges together, in the entries' order; none
    // past an entry that ends the judgement of the plan.
    std::vector<ExtraFault> faultsWith(const std::vector<ExtraRangeFault>& ranges,
                                       const std::vector<std::size_t>& rowOfLumpSum) {
        const auto rowOf = [&rowOfLumpSum](const ExtraRangeFault& range) {
            return isLumpSumField(range.field) ? rowOfLumpSum[range.lumpSum] : 0;
        };
        for (const ExtraRangeFault& range : ranges) {
            if (range.endsThePlan) {
                const std::size_t end = entryOrder(range.field, rowOf(range));
                std::erase_if(faults_, [end](const ExtraFault& written) {
                    return entryOrder(written.field, written.lumpSum) >= end;
                });
            }
        }
        for (const ExtraRangeFault& range : ranges) {
            fault(range.field, rowOf(range), range.reason);
        }
        std::stable_sort(faults_.begin(), faults_.end(),
                         [](const ExtraFault& a, const ExtraFault& b) {
                             return entryOrder(a.field, a.lumpSum) < entryOrder(b.field, b.lumpSum);
                         });
        return std::move(faults_);
    }

  private:
    const FormatSettings& settings_;
    const ExtraFieldNamer& name_;
    std::vector<ExtraFault> faults_;
};

}  // namespace

std::string extraFieldCaption(ExtraField field, std::size_t lumpSum) {
    const std::string row = std::to_string(lumpSum + 1);
    switch (field) {
        case ExtraField::EveryPayment:
            return translated(messages::kFieldEveryPayment);
        case ExtraField::EveryPaymentFrom:
            return translated(messages::kFieldEveryPaymentFrom);
        case ExtraField::EveryYear:
            return translated(messages::kFieldEveryYear);
        case ExtraField::EveryYearAt:
            return translated(messages::kFieldEveryYearAt);
        case ExtraField::LumpSumAt:
            return withArguments(messages::kFieldLumpSumAt, {row});
        case ExtraField::LumpSumAmount:
            return withArguments(messages::kFieldLumpSumAmount, {row});
    }
    return {};
}

ExtraPaymentsReading readExtraPayments(const ExtraPaymentsText& text, Period period,
                                       const FormatSettings& settings, const DateReader& readDate,
                                       const ExtraFieldNamer& name) {
    PlanParser parser(settings, name);
    ExtraPayments extras;
    extras.effect = text.effect;
    extras.everyPayment = parser.amount(text.everyPayment, ExtraField::EveryPayment);
    extras.everyPaymentFrom =
        parser.paymentNumber(text.everyPaymentFrom, 1, ExtraField::EveryPaymentFrom);
    extras.everyYear = parser.amount(text.everyYear, ExtraField::EveryYear);
    extras.everyYearAt = parser.paymentOfTheYear(text.everyYearAt, period);
    ExtraPaymentsReading reading;
    std::vector<std::size_t> rowOfLumpSum;
    for (std::size_t row = 0; row < text.lumpSums.size(); ++row) {
        const LumpSumText& lump = text.lumpSums[row];
        // A row left empty is no lump sum.
        if (trimmed(lump.at).empty() && trimmed(lump.amount).empty()) {
            reading.lumpSumOfRow.emplace_back();
            continue;
        }
        reading.lumpSumOfRow.emplace_back(extras.lumpSums.size());
        rowOfLumpSum.push_back(row);
        const auto at = parser.place(lump.at, row, readDate);
        extras.lumpSums.push_back(
            LumpSum{at, parser.amount(lump.amount, ExtraField::LumpSumAmount, row)});
    }
    // A value out of range is quoted as it was typed.
    const auto quote = [&](ExtraField field, std::size_t lumpSum) {
        if (field == ExtraField::EveryPaymentFrom) {
            return quotedEntry(trimmed(text.everyPaymentFrom));
        }
        return quotedEntry(trimmed(text.lumpSums[rowOfLumpSum[lumpSum]].at));
    };
    reading.faults = parser.faultsWith(extraRangeFaults(extras, period, quote), rowOfLumpSum);
    if (reading.faults.empty()) {
        reading.extras = std::move(extras);
    } else {
        reading.message = reading.faults.front().message;
    }
    return reading;
}

}  // namespace plimsa
