#pragma once

// plimsa-calc --batch: JSON Lines in, one JSON line out for each line in.

#include <istream>
#include <ostream>

#include "calc/format_settings.h"
#include "cli/options.h"

namespace plimsa::cli {

// Each line is an object with the options' names in camel case as keys ("amount", "rate",
// "payment", "years", "period", "solve", "schedule", "start", "extra", "extraFrom",
// "yearlyExtra", "yearlyAt", "lump", "lowerPayment", "rateChange", "keepPayment", "fee",
// "paymentFee"), applied over `defaults`; a value is a text, or a number for the four entries,
// the extra amounts and their payment numbers and the fees, or true/false for "schedule",
// "lowerPayment" and "keepPayment", or an array of texts for "lump" and "rateChange" (which
// replace the defaults' lump sums and rate changes), or null for none. The answer is the --json
// object of that calculation; a line that is no such object gets {"line": <number>, "error":
// <why>}, and the run goes on.
void runBatch(std::istream& in, std::ostream& out, const Options& defaults,
              const FormatSettings& settings);

}  // namespace plimsa::cli
