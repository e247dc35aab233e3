#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "calc/format_settings.h"
#include "cli/command.h"

namespace plimsa::cli {

// One JSON object on one line: the six field texts, "values" (the six as numbers, rate in
// percent, null where empty or no number), "message" and "error" (null when absent), and when
// asked for the "schedule" (null when it could not be made) and its "scheduleTotals", then with
// extra payments the "extras" as read and their "savings" (null without a schedule), with rate
// changes the "rateChanges" as read and what each did; then with fees the "apr" (in percent;
// null when there is none) and the "totalCost" (both null when the calculation or its schedule
// failed).
std::string jsonReport(const CalculateOutcome& outcome);

// The six fields beside their window labels, with fees the APR and the total cost, then the
// schedule when there is one.
std::string tableReport(const CalculateOutcome& outcome, const FormatSettings& settings);

// The message or the error, for the standard error in table and CSV mode; empty when none.
std::string messageReport(const CalculateOutcome& outcome);

// JSON text on one line; texts from the command line need not be valid UTF-8.
std::string jsonLine(const nlohmann::ordered_json& value);

}  // namespace plimsa::cli
