#pragma once

// The rate changes and the fees of a schedule in sentences for the user: what each change did,
// or why it took no effect, and the cost with the fees. The window's summary and plimsa-calc's
// lines after the schedule say the same.

#include <string>
#include <vector>

#include "calc/format_settings.h"
#include "calc/schedule.h"
#include "calc/unpaid_extras.h"

namespace plimsa {

// "6.382%": the APR to three decimals, the region's decimal separator.
std::string aprText(double apr, const FormatSettings& settings);

// One sentence for each rate change of the plan, in its order: "From payment 61, June 2032:
// 7.5%, payment $1,923.18." (the payment under RateChangeEffect::RecomputePayment, the date in a
// dated schedule, written by `dateText`), or why it took no effect. Empty for a schedule without
// rate changes. Payment numbers are grouped as `settings` group digits.
std::vector<std::string> rateChangeSentences(const Schedule& schedule,
                                             const FormatSettings& settings,
                                             const DateText& dateText);

// Beside each rate change of the plan, in its order, why it took no effect; empty for one that
// did, and none at all for a schedule without rate changes. The window shows each in its row.
std::vector<std::string> rateChangeNotes(const Schedule& schedule, const FormatSettings& settings,
                                         const DateText& dateText);

// "APR 6.382%; total cost with the fees $231,544.49."; empty for a schedule without fees.
std::string loanCostSentence(const Schedule& schedule, const FormatSettings& settings);

}  // namespace plimsa
