#include "cli/command.h"

#include <exception>

#include "calc/calculate.h"
#include "calc/error_text.h"
#include "calc/field_value.h"
#include "calc/memory_entries.h"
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

}  // namespace

Outcome runCalculate(const Options& options, const FormatSettings& settings) {
    MemoryEntries entries;
    apply(entries, Field::Amount, options.amount);
    apply(entries, Field::Rate, options.rate);
    apply(entries, Field::Payment, options.payment);
    apply(entries, Field::Years, options.years);
    entries.setPeriod(options.period);
    entries.setSolveFor(options.solveFor);
    entries.setShown(true);

    Outcome outcome;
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
    if (options.schedule && !outcome.message && !outcome.error) {
        ScheduleOutcome built = scheduleFromEntries(entries, settings, options.start);
        if (built.schedule) {
            outcome.schedule = std::move(built.schedule);
        } else {
            outcome.message = built.message;
        }
    }
    return outcome;
}

}  // namespace plimsa::cli
