#pragma once

// The payment schedule of the loan the calculator's fields hold after a successful Calculate.

#include <optional>

#include "calc/civil_date.h"
#include "calc/entries.h"
#include "calc/format_settings.h"
#include "calc/schedule.h"

namespace plimsa {

// The loan as the fields show it after a successful Calculate, read as the Calculate command
// reads them: amount, rate and payment by the stripped reading, the years by the plain reading,
// each stored as double. The years count as given unless the years were solved for (that choice,
// or no choice). Nothing when a field the schedule needs is empty, no number, or fails the
// Calculate command's check: the fields then hold no complete, calculated loan.
std::optional<Loan> loanFromEntries(const Entries& entries, const FormatSettings& settings);

// loanFromEntries and buildSchedule together, with the first payment's date, the extra
// payments, the rate changes and the fees given; messages::kNoLoan when there is no loan. The
// schedule's messages quote numbers as `settings` write them.
ScheduleOutcome scheduleFromEntries(const Entries& entries, const FormatSettings& settings,
                                    std::optional<CivilDate> firstPaymentDate = std::nullopt,
                                    const ExtraPayments& extras = {},
                                    const RateChanges& rateChanges = {}, const Fees& fees = {});

}  // namespace plimsa
