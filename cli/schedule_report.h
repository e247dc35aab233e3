#pragma once

// The payment schedule as plimsa-calc writes it: a table in the user's currency format, or JSON
// values. (CSV: calc/schedule_csv.h.)

#include <nlohmann/json.hpp>
#include <string>

#include "calc/format_settings.h"
#include "calc/schedule.h"

namespace plimsa::cli {

// Aligned columns (every payment or every year, with the dates when the schedule has them),
// then a line of totals.
std::string scheduleTable(const Schedule& schedule, ScheduleView view,
                          const FormatSettings& settings);

// One object per payment or year, with numbers as JSON numbers and dates as text.
nlohmann::ordered_json scheduleJson(const Schedule& schedule, ScheduleView view);
nlohmann::ordered_json scheduleTotalsJson(const Schedule& schedule);

}  // namespace plimsa::cli
