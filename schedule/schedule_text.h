#pragma once

// How the schedule's values read in the window, its clipboard text and its printout: amounts in
// the user's currency format, dates in the user's short date format with the year in full.

#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/format_settings.h"
#include "calc/schedule_columns.h"

namespace plimsa {

QString currencyText(Cents cents, const FormatSettings& settings);

// The user's short date format, with the year in full.
QString shortDateFormat();
// A payment date in that format.
QString dateText(const CivilDate& date);
// A date as the user writes it: in that format, or as YYYY-MM-DD; nothing for no real date.
std::optional<CivilDate> readDateText(std::string_view text);
// A date in the user's long format without the weekday: "1 March 2050", "March 1, 2050".
QString longDateText(const CivilDate& date);

// A cell of the schedule's table: a count in digits, a date (empty when none), an amount, or a
// range's two ends joined.
QString scheduleCellText(const ScheduleColumn& column, const Schedule& schedule, std::size_t line,
                         const FormatSettings& settings);

}  // namespace plimsa
