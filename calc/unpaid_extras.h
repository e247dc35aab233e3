#pragma once

// The extra payments of a schedule that paid nothing, in sentences for the user: a plan may set
// an extra at a payment the loan never reaches, since how soon it ends depends on the extras
// themselves. A lump sum dated before the first payment has its sentence too: it is paid, but
// with payment 1, which may not be what the user meant.

#include <functional>
#include <string>
#include <vector>

#include "calc/civil_date.h"
#include "calc/format_settings.h"
#include "calc/schedule.h"

namespace plimsa {

// Writes a lump sum's date as the front end writes dates.
using DateText = std::function<std::string(const CivilDate&)>;

// The sentence for each extra of the plan whose amount is above zero but which paid nothing,
// or for a lump sum dated before the first payment, in the place of that extra; empty where it
// paid as set or is not set, and everywhere for a schedule without extras. Payment numbers are
// grouped as `settings` group digits ("payment 1,200"). The window shows each beside its extra.
struct UnpaidExtraNotes {
    std::string everyPayment;
    std::string everyYear;
    std::vector<std::string> lumpSums;  // one for each lump sum of the plan, in its order
};

UnpaidExtraNotes unpaidExtraNotes(const Schedule& schedule, const FormatSettings& settings,
                                  const DateText& dateText);

// Those sentences that are not empty, in that order: the kinds', then the lump sums'.
std::vector<std::string> unpaidExtraSentences(const Schedule& schedule,
                                              const FormatSettings& settings,
                                              const DateText& dateText);

}  // namespace plimsa
