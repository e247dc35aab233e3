#pragma once

// A yearly rate as the user typed it, not rounded as the calculator's rate field rounds it: the
// shortest decimal that reads back as the same number.

#include <string>

#include "calc/format_settings.h"

namespace plimsa {

// "7.125", with a "." and no grouping: for CSV and JSON.
std::string plainRateText(double annualRate);

// "7.125%" or "7,125%": the region's decimal separator and a percent sign, as the rate field
// writes its own.
std::string rateText(double annualRate, const FormatSettings& settings);

}  // namespace plimsa
