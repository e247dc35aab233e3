#pragma once

// plimsa-calc --batch: JSON Lines in, one JSON line out for each line in.

#include <istream>
#include <ostream>

#include "calc/format_settings.h"
#include "cli/options.h"

namespace plimsa::cli {

// Each line is an object with the options' names in camel case as keys ("amount", "rate",
// "payment", "years", "period", "solve", "schedule", "start", "extra", "extraFrom",
// "yearlyExtra", "yearlyAt", "lump", "lowerPayment"), applied over `defaults`; a value is a
// text, or a number for the four entries, the extra amounts and their payment numbers, or
// true/false for "schedule" and "lowerPayment", or an array of texts for "lump" (which replaces
// the defaults' lump sums), or null for none. The answer is the --json object of that
// calculation; a line that is no such object gets {"line": <number>, "error": <why>}, and the
// run goes on.
void runBatch(std::istream& in, std::ostream& out, const Options& defaults,
              const FormatSettings& settings);

}  // namespace plimsa::cli
