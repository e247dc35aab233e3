#pragma once

// The Calculate command run on in-memory fields, as a click on Calculate runs it in the window,
// followed by the payment schedule when asked for.

#include <array>
#include <optional>
#include <string>

#include "calc/entries.h"
#include "calc/extra_payments.h"
#include "calc/format_settings.h"
#include "calc/loan_changes.h"
#include "calc/schedule.h"
#include "cli/options.h"

namespace plimsa::cli {

struct CalculateOutcome {
    std::array<std::string, 6> fields;  // indexed by Field
    // The fields read as numbers as the Calculate command reads them; nothing where a field is
    // empty or no number.
    std::array<std::optional<double>, 6> values;
    Period period = Period::Monthly;
    std::optional<std::string> message;  // the program's message box, verbatim
    std::optional<std::string> error;    // the default error box's text
    // Asked for and calculated; a schedule that cannot be made leaves its message above.
    std::optional<Schedule> schedule;
    // With fees, what the loan costs: from the schedule, built for it when not asked for.
    std::optional<LoanCost> cost;
    std::optional<ScheduleView> scheduleView;  // asked for
    // The extra payments as read, when any amount is above zero; the schedule carries them.
    std::optional<ExtraPayments> extras;
    // The rate changes as read, when any; the schedule carries them too.
    std::optional<RateChanges> rateChanges;
    // The fees as read, when any is above zero.
    std::optional<Fees> fees;

    const std::string& field(Field f) const { return fields[static_cast<std::size_t>(f)]; }
};

// Raises UsageError for extra payments, rate changes or fees that cannot be read, or a lump sum
// or a rate change at a date without the first payment's date: the command line is wrong, and
// nothing is calculated.
CalculateOutcome runCalculate(const Options& options, const FormatSettings& settings);

}  // namespace plimsa::cli
