#include "calc/extra_payments_reading.h"

#include "calc/messages.h"
#include "calc/strict_number.h"

namespace plimsa {

namespace {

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

// Parses the entries one by one, keeping each fault of their writing with the entry it is
// about; such an entry holds a value in range, so that only its writing is reported. Whether the
// values are in range is judged afterwards, once, by extraRangeFaults.
class PlanParser {
  public:
    PlanParser(const FormatSettings& settings, const ExtraFieldNamer& name)
        : settings_(settings), faults_(name) {}

    // An amount in cents; empty is none.
    Cents amount(std::string_view text, ExtraField field, std::size_t row = 0) {
        return faults_.amount(text, settings_, field, row);
    }

    // A payment number; empty is `byDefault`.
    int paymentNumber(std::string_view text, int byDefault, ExtraField field) {
        const StrictReading reading = readStrictWholeNumber(text, settings_);
        if (reading.value) {
            return planNumber(*reading.value);
        }
        if (reading.fault) {
            faults_.add(
                field, 0,
                withArguments(messages::kExtraPaymentNumber, {quotedEntry(trimmedEntry(text))}));
        }
        return byDefault;
    }

    // The payment of each year with the yearly extra; empty is the year's last.
    std::optional<int> paymentOfTheYear(std::string_view text, Period period) {
        const StrictReading reading = readStrictWholeNumber(text, settings_);
        if (reading.value) {
            return planNumber(*reading.value);
        }
        if (reading.fault) {
            faults_.add(
                ExtraField::EveryYearAt, 0,
                withArguments(messages::kExtraYearlyAt, {std::to_string(periodsPerYear(period))}));
        }
        return std::nullopt;
    }

    // A lump sum's place: a payment number, or a date read by `readDate`.
    PaymentPlace place(std::string_view text, std::size_t row, const DateReader& readDate) {
        const std::string_view at = trimmedEntry(text);
        if (at.empty()) {
            faults_.add(ExtraField::LumpSumAt, row, translated(messages::kLumpSumWithoutPlace));
            return 1;
        }
        if (const std::optional<PaymentPlace> place = readPaymentPlace(at, settings_, readDate)) {
            return *place;
        }
        faults_.add(ExtraField::LumpSumAt, row,
                    withArguments(messages::kLumpSumPlace, {quotedEntry(at)}));
        return 1;
    }

    // The faults of the writing and those of the ranges together, in the entries' order.
    std::vector<ExtraFault> faultsWith(const std::vector<ExtraRangeFault>& ranges,
                                       const std::vector<std::size_t>& rowOfLumpSum) {
        const auto rowOf = [&rowOfLumpSum](const ExtraRangeFault& range) {
            return isLumpSumField(range.field) ? rowOfLumpSum[range.lumpSum] : 0;
        };
        return faults_.withRanges(ranges, rowOf, entryOrder);
    }

  private:
    const FormatSettings& settings_;
    EntryFaults<ExtraFault, ExtraField> faults_;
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
        if (trimmedEntry(lump.at).empty() && trimmedEntry(lump.amount).empty()) {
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
            return quotedEntry(trimmedEntry(text.everyPaymentFrom));
        }
        return quotedEntry(trimmedEntry(text.lumpSums[rowOfLumpSum[lumpSum]].at));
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
