#pragma once

// The loan as it stands over time, before the first payment and after each one: the points of
// the schedule window's chart and of its tooltip.

#include <cstddef>
#include <vector>

#include "calc/schedule.h"

namespace plimsa {

struct ScheduleProgress {
    int payments = 0;  // payments made so far
    int year = 0;      // the year of the last of them; 0 before the first
    double years = 0;  // time since the loan began, in years: a payment period per payment
    // Paid so far, and of it interest and principal; the balance still owed.
    ScheduleAmounts sums;
};

// One point per payment, after the one before the first, whose balance is the amount.
std::vector<ScheduleProgress> scheduleProgress(const Schedule& schedule);

// The number of payments made by the payment time nearest to `years`, within 0 to `last`.
std::size_t paymentsNearest(double years, Period period, std::size_t last);

}  // namespace plimsa
