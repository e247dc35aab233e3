#pragma once

// The payment schedule as plimsa-calc writes it: a table in the user's currency format, CSV, or
// JSON values.

#include <nlohmann/json.hpp>
#include <string>

#include "calc/format_settings.h"
#include "calc/schedule.h"
#include "cli/options.h"

namespace plimsa::cli {

// Aligned columns (every payment or every year, with the dates when the schedule has them),
// then a line of totals.
std::string scheduleTable(const Schedule& schedule, ScheduleKind kind,
                          const FormatSettings& settings);

// RFC 4180: a header row, then one record per payment or year, each line ended by CR LF; plain
// numbers with a "." and two decimals, dates as YYYY-MM-DD.
std::string scheduleCsv(const Schedule& schedule, ScheduleKind kind);

// One object per payment or year, with numbers as JSON numbers and dates as text.
nlohmann::ordered_json scheduleJson(const Schedule& schedule, ScheduleKind kind);
nlohmann::ordered_json scheduleTotalsJson(const Schedule& schedule);

}  // namespace plimsa::cli
