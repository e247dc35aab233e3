#pragma once

// The schedule window's sentences about its schedule, which its printout opens with too: the
// summary over the table and what the extra payments save. Worded in the window's context.

#include <QString>
#include <string>
#include <vector>

#include "calc/format_settings.h"
#include "calc/schedule.h"

namespace plimsa {

// One line: the terms, the payments and the totals; or why there is no schedule. Where extra
// payments lowered the payment, it says from what to what. `calculatorsTotalPaid` is the total
// the calculator shows, explained where it differs from the schedule's (empty: none).
QString scheduleSummary(const ScheduleOutcome& outcome, const FormatSettings& settings,
                        const QString& calculatorsTotalPaid);

// What the extras save, with the new last payment's date in a dated schedule; empty without
// extras.
QString savingsText(const ScheduleOutcome& outcome, const FormatSettings& settings);

// What each rate change did, or why it took no effect, and with fees the annual percentage rate
// and the cost with them, dates as the table writes them; empty without either.
QString loanChangesSummary(const ScheduleOutcome& outcome, const FormatSettings& settings);

// For each rate change of the plan, in its order, why it took no effect; empty for one that did.
std::vector<std::string> rateChangesWithoutEffect(const ScheduleOutcome& outcome,
                                                  const FormatSettings& settings);

}  // namespace plimsa
