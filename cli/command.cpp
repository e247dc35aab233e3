#include "cli/command.h"

#include <algorithm>
#include <exception>
#include <variant>

#include "calc/calculate.h"
#include "calc/error_text.h"
#include "calc/field_value.h"
#include "calc/loan_changes_reading.h"
#include "calc/memory_entries.h"
#include "calc/messages.h"
#include "calc/schedule_entries.h"

namespace plimsa::cli {

namespace {

// Given texts are applied as stored settings are at start-up: while the window is hidden, and
// only when not empty.
void apply(MemoryEntries& entries, Field field, const std::optional<std::string>& text) {
    if (text && !text->empty()) {
        entries.setText(field, *text);
    }
}

// The extra payments' options, by which a fault is named.
std::string optionOf(ExtraField field, std::size_t /*lumpSum*/) {
    switch (field) {
        case ExtraField::EveryPayment:
            return "--extra";
        case ExtraField::EveryPaymentFrom:
            return "--extra-from";
        case ExtraField::EveryYear:
            return "--yearly-extra";
        case ExtraField::EveryYearAt:
            return "--yearly-at";
        case ExtraField::LumpSumAt:
        case ExtraField::LumpSumAmount:
            break;
    }
    return "--lump";
}

// The option of a rate change's or a fee's entry, by which a fault is named: "--rate-change 3"
// for the third rate change given.
std::string optionOf(LoanChangeField field, std::size_t rateChange) {
    switch (field) {
        case LoanChangeField::StartFee:
            return "--fee";
        case LoanChangeField::PaymentFee:
            return "--payment-fee";
        case LoanChangeField::RateChangeAt:
        case LoanChangeField::RateChangeRate:
            break;
    }
    return "--rate-change " + std::to_string(rateChange + 1);
}

// The option of the entry `field` as a fault names it: a batch line names its keys ("extra"),
// the command line its options ("--extra").
template <typename EntryField>
auto optionNamer(const Options& options) {
    return [batch = options.batch](EntryField field, std::size_t row) {
        const std::string option = optionOf(field, row);
        return batch ? batchKeyOf(option) : option;
    };
}

// The extra payments of the options, or nothing when none is above zero.
std::optional<ExtraPayments> readExtras(const Options& options, const FormatSettings& settings) {
    ExtraPaymentsReading reading = readExtraPayments(
        options.extras, options.period, settings, parseIsoDate, optionNamer<ExtraField>(options));
    if (!reading.extras) {
        throw UsageError(reading.message);
    }
    // The engine lets a dated lump sum in a schedule without dates pay nothing; here that can
    // only be a forgotten --start.
    const auto dated = [](const LumpSum& lump) {
        return std::holds_alternative<CivilDate>(lump.at);
    };
    if (!options.start &&
        std::any_of(reading.extras->lumpSums.begin(), reading.extras->lumpSums.end(), dated)) {
        throw UsageError(translated(messages::kLumpSumDateWithoutStart));
    }
    if (!reading.extras->any()) {
        return std::nullopt;
    }
    return std::move(reading.extras);
}

struct LoanChangesRead {
    std::optional<RateChanges> rateChanges;  // nothing when there is none
    std::optional<Fees> fees;                // nothing when none is above zero
};

LoanChangesRead readChanges(const Options& options, const FormatSettings& settings) {
    LoanChangesReading reading = readLoanChanges(options.changes, settings, parseIsoDate,
                                                 optionNamer<LoanChangeField>(options));
    if (!reading.rateChanges || !reading.fees) {
        throw UsageError(reading.message);
    }
    // As for the lump sums: without dates a dated change could only take no effect.
    const auto dated = [](const RateChange& change) {
        return std::holds_alternative<CivilDate>(change.at);
    };
    const std::vector<RateChange>& changes = reading.rateChanges->changes;
    if (!options.start && std::any_of(changes.begin(), changes.end(), dated)) {
        throw UsageError(translated(messages::kRateChangeDateWithoutStart));
    }
    LoanChangesRead read;
    if (reading.rateChanges->any()) {
        read.rateChanges = std::move(reading.rateChanges);
    }
    if (reading.fees->any()) {
        read.fees = reading.fees;
    }
    return read;
}

}  // namespace

CalculateOutcome runCalculate(const Options& options, const FormatSettings& settings) {
    CalculateOutcome outcome;
    outcome.extras = readExtras(options, settings);
    LoanChangesRead changes = readChanges(options, settings);
    outcome.rateChanges = std::move(changes.rateChanges);
    outcome.fees = changes.fees;

    MemoryEntries entries;
    apply(entries, Field::Amount, options.amount);
    apply(entries, Field::Rate, options.rate);
    apply(entries, Field::Payment, options.payment);
    apply(entries, Field::Years, options.years);
    entries.setPeriod(options.period);
    entries.setSolveFor(options.solveFor);
    entries.setShown(true);

    try {
        calculate(entries, settings);
    } catch (const std::exception& error) {
        outcome.error = defaultErrorText(error.what());
    }
    for (std::size_t i = 0; i < outcome.fields.size(); ++i) {
        const auto field = static_cast<Field>(i);
        outcome.fields[i] = entries.text(field);
        outcome.values[i] = fieldValue(field, outcome.fields[i], settings);
    }
    outcome.period = options.period;
    if (!entries.messages().empty()) {
        outcome.message = entries.messages().back();
    }
    outcome.scheduleView = options.schedule;
    // The fees' cost and APR come from the schedule, which is built for them when not asked for.
    if ((options.schedule || outcome.fees) && !outcome.message && !outcome.error) {
        ScheduleOutcome built = scheduleFromEntries(
            entries, settings, options.start, outcome.extras.value_or(ExtraPayments{}),
            outcome.rateChanges.value_or(RateChanges{}), outcome.fees.value_or(Fees{}));
        if (!built.schedule) {
            outcome.message = built.message;
        } else {
            outcome.cost = built.schedule->cost;
            if (options.schedule) {
                outcome.schedule = std::move(built.schedule);
            }
        }
    }
    return outcome;
}

}  // namespace plimsa::cli
