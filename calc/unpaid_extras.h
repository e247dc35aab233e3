#pragma once

// The extra payments of a schedule that paid nothing, in sentences for the user: a plan may set
// an extra at a payment the loan never reaches, since how soon it ends depends on the extras
// themselves.

#include <functional>
#include <string>
#include <vector>

#include "calc/civil_date.h"
#include "calc/schedule.h"

namespace plimsa {

// Writes a lump sum's date as the front end writes dates.
using DateText = std::function<std::string(const CivilDate&)>;

// One sentence for each kind of extra, and each lump sum in the plan's order, whose amount is
// above zero but which paid nothing; none for a schedule without extras.
std::vector<std::string> unpaidExtraSentences(const Schedule& schedule, const DateText& dateText);

}  // namespace plimsa
