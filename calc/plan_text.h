#pragma once

// A plan of extra payments in words, one line for each extra and one for its effect, as the
// schedule's printout opens with them and as plimsa-calc could print them: "$100.00 extra with
// every payment from payment 12 on", "Lump sum of $5,000.00 with payment 24".

#include <string>
#include <vector>

#include "calc/extra_payments.h"
#include "calc/format_settings.h"
#include "calc/unpaid_extras.h"

namespace plimsa {

// Each kind whose amount is above zero (with every payment, once a year), then each lump sum
// above zero in the plan's order, then the effect; nothing for a plan with no amount above zero.
// Amounts in the currency format of `settings`, a lump sum's date as `dateText` writes it.
std::vector<std::string> planLines(const ExtraPayments& plan, const FormatSettings& settings,
                                   const DateText& dateText);

}  // namespace plimsa
