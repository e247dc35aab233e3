#pragma once

// Yearly rates as the schedule's rate column and the rate changes' sentences write them, and
// the annual percentage rate as plimsa-calc prints it.

#include <string>

#include "calc/format_settings.h"

namespace plimsa {

// A rate in percent the shortest way that reads back as the same double, without an exponent
// or grouping, with the settings' decimal separator: 7.5 is "7.5", or "7,5" in a region that
// writes a comma.
std::string shortestRateText(double percent, const FormatSettings& settings = FormatSettings{});

// The annual percentage rate with three decimals and a percent sign: "6.382 %".
std::string aprText(double percent, const FormatSettings& settings);

}  // namespace plimsa
