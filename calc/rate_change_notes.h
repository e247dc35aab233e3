#pragma once

// What each rate change of a schedule did, in sentences for the user: from which payment its
// rate applies (and the payment recomputed there), or why it took no effect, since how soon a
// loan ends depends on its extras and its other changes.

#include <string>
#include <vector>

#include "calc/format_settings.h"
#include "calc/schedule.h"
#include "calc/unpaid_extras.h"

namespace plimsa {

// The sentence for each change of the plan that took no effect, in the plan's order: the loan
// is repaid before it, or it is dated and the schedule is not; empty for a change that took
// effect, and none at all for a schedule without rate changes. The window shows each beside its
// change.
std::vector<std::string> rateChangeNotes(const Schedule& schedule, const FormatSettings& settings,
                                         const DateText& dateText);

// A sentence for every change of the plan, in its order: what it did, or its note. Payment
// numbers are grouped and rates and payments written as `settings` write them.
std::vector<std::string> rateChangeSentences(const Schedule& schedule,
                                             const FormatSettings& settings,
                                             const DateText& dateText);

}  // namespace plimsa
