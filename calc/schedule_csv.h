#pragma once

// The payment schedule as CSV, for plimsa-calc --csv and the schedule window's "Save as CSV".

#include <string>

#include "calc/schedule.h"

namespace plimsa {

// RFC 4180: a header row of the columns' keys (calc/schedule_columns.h), then one record per
// payment or per year, each line ended by CR LF.
// Payments: number,[date,]payment,interest,principal,balance. Years:
// year,first_payment,last_payment,[first_date,last_date,]paid,interest,principal,balance. The
// dates only when the schedule has them, as YYYY-MM-DD; amounts as plain numbers with a "." and
// two decimals, no currency symbol and no thousands separator.
std::string scheduleCsv(const Schedule& schedule, ScheduleView view);

}  // namespace plimsa
