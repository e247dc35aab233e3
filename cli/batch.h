#pragma once

// plimsa-calc --batch: JSON Lines in, one JSON line out for each line in.

#include <istream>
#include <ostream>

#include "calc/format_settings.h"
#include "cli/options.h"

namespace plimsa::cli {

// Each line is an object with option names as keys ("amount", "rate", "payment", "years",
// "period", "solve", "schedule", "start"), applied over `defaults`; a value is a text, or a
// number for the four entries, or true/false for "schedule", or null for none. The answer is
// the --json object of that calculation; a line that is no such object gets
// {"line": <number>, "error": <why>}, and the run goes on.
void runBatch(std::istream& in, std::ostream& out, const Options& defaults,
              const FormatSettings& settings);

}  // namespace plimsa::cli
