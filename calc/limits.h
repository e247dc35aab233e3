#pragma once

// The bounds of what a schedule holds, written once for the schedule, the plan's check and the
// readers of both.

#include "calc/cents.h"
#include "calc/civil_date.h"

namespace plimsa {

// The most payments a schedule has, and so the largest payment number an extra can name.
inline constexpr int kMaxSchedulePayments = 100000;

// Amounts below this many currency units keep every sum of a schedule within 64-bit cents: the
// interest of 100,000 periods at under 100 % a year stays below 10,000 times the amount.
inline constexpr double kAmountLimitUnits = 1e12;
inline constexpr Cents kAmountLimitCents = static_cast<Cents>(kAmountLimitUnits) * 100;

inline constexpr int kMaxLumpSums = 1000;

// The calendar the payment dates are counted in.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

// Whether `date` is a real date a schedule's payments can fall on.
inline bool isScheduleDate(const CivilDate& date) {
    return isValidDate(date) && date.year >= kFirstYear && date.year <= kLastYear;
}

}  // namespace plimsa
