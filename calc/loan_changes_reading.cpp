#include "calc/loan_changes_reading.h"

#include <utility>

#include "calc/entry_reading.h"
#include "calc/messages.h"
#include "calc/strict_number.h"

namespace plimsa {

namespace {

// A faulty place reads as this date and a faulty rate as this rate, both in range, so that only
// the fault of its writing is reported; as a date, the place is never taken for a second change
// at a payment number.
constexpr CivilDate kUnreadPlace{2000, 1, 1};
constexpr double kUnreadRate = 1.0;

// Where an entry stands in the entries' order: each rate change's row, its place before its
// rate, then the two fees.
std::pair<int, std::size_t> entryOrder(LoanChangeField field, std::size_t row) {
    switch (field) {
        case LoanChangeField::RateChangeAt:
            return {0, 2 * row};
        case LoanChangeField::RateChangeRate:
            return {0, 2 * row + 1};
        case LoanChangeField::StartFee:
        case LoanChangeField::PaymentFee:
            break;
    }
    return {1, static_cast<std::size_t>(field)};
}

bool isRateChangeField(LoanChangeField field) {
    return field == LoanChangeField::RateChangeAt || field == LoanChangeField::RateChangeRate;
}

// A rate as the region writes one, for a hint: "7.5", "7,5".
std::string rateExample(const FormatSettings& settings) {
    return "7" + settings.decimalSeparator + "5";
}

// Parses the entries one by one, keeping each fault of their writing with the entry it is
// about; such an entry holds a value in range, so that only its writing is reported. Whether the
// values are in range is judged afterwards, once, by loanChangeRangeFaults.
class ChangesParser {
  public:
    ChangesParser(const FormatSettings& settings, const LoanChangeFieldNamer& name)
        : settings_(settings), faults_(name) {}

    // A rate change's place: a payment number, or a date read by `readDate`.
    PaymentPlace place(std::string_view text, std::size_t row, const DateReader& readDate) {
        const std::string_view at = trimmedEntry(text);
        if (at.empty()) {
            faults_.add(LoanChangeField::RateChangeAt, row,
                        translated(messages::kRateChangeWithoutPlace));
            return kUnreadPlace;
        }
        if (const std::optional<PaymentPlace> place = readPaymentPlace(at, settings_, readDate)) {
            return *place;
        }
        faults_.add(LoanChangeField::RateChangeAt, row,
                    withArguments(messages::kRateChangePlace, {quotedEntry(at)}));
        return kUnreadPlace;
    }

    // A yearly rate in percent. A negative rate reads as below zero and one past the strict
    // reader's limit as 100, for the judgement of the range to word.
    double rate(std::string_view text, std::size_t row) {
        const StrictDecimal reading = readStrictPercent(text, settings_);
        if (reading.value) {
            return *reading.value;
        }
        if (!reading.fault) {
            faults_.add(LoanChangeField::RateChangeRate, row,
                        translated(messages::kRateChangeWithoutRate));
            return kUnreadRate;
        }
        switch (*reading.fault) {
            case NumberFault::Negative:
                return -1.0;
            case NumberFault::TooLarge:
                return 100.0;
            case NumberFault::NotANumber:
            case NumberFault::TooManyDecimals:
                break;
        }
        faults_.add(LoanChangeField::RateChangeRate, row,
                    withArguments(messages::kEntryNotARate,
                                  {quotedEntry(trimmedEntry(text)), rateExample(settings_)}));
        return kUnreadRate;
    }

    // A fee in cents; empty is none.
    Cents fee(std::string_view text, LoanChangeField field) {
        return faults_.amount(text, settings_, field);
    }

    // The faults of the writing and those of the ranges together, in the entries' order.
    std::vector<LoanChangeFault> faultsWith(const std::vector<LoanChangeRangeFault>& ranges,
                                            const std::vector<std::size_t>& rowOfChange) {
        const auto rowOf = [&rowOfChange](const LoanChangeRangeFault& range) {
            return isRateChangeField(range.field) ? rowOfChange[range.rateChange] : 0;
        };
        return faults_.withRanges(ranges, rowOf, entryOrder);
    }

  private:
    const FormatSettings& settings_;
    EntryFaults<LoanChangeFault, LoanChangeField> faults_;
};

}  // namespace

std::string loanChangeFieldCaption(LoanChangeField field, std::size_t rateChange) {
    const std::string row = std::to_string(rateChange + 1);
    switch (field) {
        case LoanChangeField::RateChangeAt:
            return withArguments(messages::kFieldRateChangeAt, {row});
        case LoanChangeField::RateChangeRate:
            return withArguments(messages::kFieldRateChangeRate, {row});
        case LoanChangeField::StartFee:
            return translated(messages::kFieldStartFee);
        case LoanChangeField::PaymentFee:
            return translated(messages::kFieldPaymentFee);
    }
    return {};
}

LoanChangesReading readLoanChanges(const LoanChangesText& text, const FormatSettings& settings,
                                   const DateReader& readDate, const LoanChangeFieldNamer& name) {
    ChangesParser parser(settings, name);
    RateChanges changes;
    changes.effect = text.effect;
    LoanChangesReading reading;
    std::vector<std::size_t> rowOfChange;
    for (std::size_t row = 0; row < text.rateChanges.size(); ++row) {
        const RateChangeText& typed = text.rateChanges[row];
        // A row left empty is no change.
        if (trimmedEntry(typed.at).empty() && trimmedEntry(typed.rate).empty()) {
            reading.rateChangeOfRow.emplace_back();
            continue;
        }
        reading.rateChangeOfRow.emplace_back(changes.changes.size());
        rowOfChange.push_back(row);
        const PaymentPlace at = parser.place(typed.at, row, readDate);
        changes.changes.push_back(RateChange{at, parser.rate(typed.rate, row)});
    }
    Fees fees;
    fees.atStart = parser.fee(text.startFee, LoanChangeField::StartFee);
    fees.perPayment = parser.fee(text.paymentFee, LoanChangeField::PaymentFee);
    // A place out of range is quoted as it was typed.
    const auto quote = [&](LoanChangeField, std::size_t change) {
        return quotedEntry(trimmedEntry(text.rateChanges[rowOfChange[change]].at));
    };
    reading.faults = parser.faultsWith(loanChangeRangeFaults(changes, fees, quote), rowOfChange);
    if (reading.faults.empty()) {
        reading.rateChanges = std::move(changes);
        reading.fees = fees;
    } else {
        reading.message = reading.faults.front().message;
    }
    return reading;
}

}  // namespace plimsa
