#pragma once

// How the schedule's values read in the window, its clipboard text and its printout: amounts in
// the user's currency format, dates in the user's short date format with the year in full.

#include <QString>
#include <cstddef>

#include "calc/format_settings.h"
#include "calc/schedule_columns.h"

namespace plimsa {

QString currencyText(Cents cents, const FormatSettings& settings);

// The user's short date format, with the year in full.
QString shortDateFormat();
// A payment date in that format.
QString dateText(const CivilDate& date);

// A cell of the schedule's table: a count in digits, a date (empty when none), an amount, or a
// range's two ends joined.
QString cellText(const ScheduleColumn& column, const Schedule& schedule, std::size_t line,
                 const FormatSettings& settings);

}  // namespace plimsa
