#include "calc/extra_payments_reading.h"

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

// Reads the entries one by one, keeping every fault with the entry it is about.
class PlanReader {
  public:
    PlanReader(const FormatSettings& settings, const ExtraFieldNamer& name)
        : settings_(settings), name_(name) {}

    // An amount in cents; empty is none.
    std::optional<Cents> amount(std::string_view text, ExtraField field, std::size_t row = 0) {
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
                fault(field, row, translated(messages::kExtraNegative));
                break;
            case NumberFault::TooLarge:
                fault(field, row, translated(messages::kExtraTooLarge));
                break;
        }
        return std::nullopt;
    }

    // A payment number from 1 to 100,000; empty is `byDefault`.
    std::optional<int> paymentNumber(std::string_view text, int byDefault, ExtraField field,
                                     std::size_t row = 0) {
        const StrictReading reading = readStrictWholeNumber(text, settings_);
        if (!reading.fault && !reading.value) {
            return byDefault;
        }
        if (reading.value && isExtraPaymentNumber(static_cast<int>(*reading.value))) {
            return static_cast<int>(*reading.value);
        }
        fault(field, row,
              withArguments(messages::kExtraPaymentNumber, {quotedEntry(trimmed(text))}));
        return std::nullopt;
    }

    // The payment of each year with the yearly extra; empty is the year's last.
    std::optional<int> paymentOfTheYear(std::string_view text, Period period) {
        const StrictReading reading = readStrictWholeNumber(text, settings_);
        if (reading.value && isPaymentOfAYear(static_cast<int>(*reading.value), period)) {
            return static_cast<int>(*reading.value);
        }
        if (reading.fault || reading.value) {
            fault(
                ExtraField::EveryYearAt, 0,
                withArguments(messages::kExtraYearlyAt, {std::to_string(periodsPerYear(period))}));
        }
        return std::nullopt;
    }

    // A lump sum's place: a payment number, or a date the schedule's payments can fall on.
    std::optional<std::variant<int, CivilDate>> place(std::string_view text, std::size_t row,
                                                      const DateReader& readDate) {
        const std::string_view at = trimmed(text);
        if (at.empty()) {
            fault(ExtraField::LumpSumAt, row, translated(messages::kLumpSumWithoutPlace));
            return std::nullopt;
        }
        const StrictReading number = readStrictWholeNumber(at, settings_);
        if (number.value && isExtraPaymentNumber(static_cast<int>(*number.value))) {
            return static_cast<int>(*number.value);
        }
        if (!number.value && readDate) {
            if (const std::optional<CivilDate> date = readDate(at); date && isScheduleDate(*date)) {
                return *date;
            }
        }
        fault(ExtraField::LumpSumAt, row,
              withArguments(number.value ? messages::kExtraPaymentNumber : messages::kLumpSumPlace,
                            {quotedEntry(at)}));
        return std::nullopt;
    }

    void fault(ExtraField field, std::size_t row, std::string reason) {
        std::string message = withArguments(messages::kEntryFault, {name_(field, row), reason});
        faults_.push_back(ExtraFault{field, row, std::move(reason), std::move(message)});
    }

    std::vector<ExtraFault> takeFaults() { return std::move(faults_); }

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
    PlanReader reader(settings, name);
    ExtraPayments extras;
    extras.effect = text.effect;
    extras.everyPayment = reader.amount(text.everyPayment, ExtraField::EveryPayment).value_or(0);
    extras.everyPaymentFrom =
        reader.paymentNumber(text.everyPaymentFrom, 1, ExtraField::EveryPaymentFrom).value_or(1);
    extras.everyYear = reader.amount(text.everyYear, ExtraField::EveryYear).value_or(0);
    extras.everyYearAt = reader.paymentOfTheYear(text.everyYearAt, period);
    for (std::size_t row = 0; row < text.lumpSums.size(); ++row) {
        const LumpSumText& lump = text.lumpSums[row];
        // A row left empty is no lump sum.
        if (trimmed(lump.at).empty() && trimmed(lump.amount).empty()) {
            continue;
        }
        if (extras.lumpSums.size() == static_cast<std::size_t>(kMaxLumpSums)) {
            reader.fault(ExtraField::LumpSumAt, row, translated(messages::kTooManyLumpSums));
            break;
        }
        const auto at = reader.place(lump.at, row, readDate);
        const auto amount = reader.amount(lump.amount, ExtraField::LumpSumAmount, row);
        if (at && amount) {
            extras.lumpSums.push_back(LumpSum{*at, *amount});
        }
    }
    ExtraPaymentsReading reading;
    reading.faults = reader.takeFaults();
    if (reading.faults.empty()) {
        reading.extras = std::move(extras);
    } else {
        reading.message = reading.faults.front().message;
    }
    return reading;
}

}  // namespace plimsa
