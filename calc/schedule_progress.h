#pragma once

// The loan as it stands over time, before the first payment and after each one: the points of
// the schedule window's chart, of its tooltip and of its keyboard cursor, and which of them a
// chart of a given width needs to draw.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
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

// The time since the loan began after `payments` payments, in years: a payment period each.
double yearsAfter(std::size_t payments, Period period);

// The year view's row that holds the payment view's row `paymentRow`; none past the last year.
std::optional<std::size_t> yearRowOf(const Schedule& schedule, std::size_t paymentRow);
// The payment view's row for the year view's row `yearRow`: `before` (the payment row current
// before the year view was shown) when that year holds it, otherwise the year's first payment.
std::size_t paymentRowOf(const Schedule& schedule, std::size_t yearRow,
                         std::optional<std::size_t> before);

// The number of payments made by the payment time nearest to `years`, within 0 to `last`.
std::size_t paymentsNearest(double years, Period period, std::size_t last);

// The chart's three lines.
enum class ProgressLine { Balance, Interest, Principal };
inline constexpr std::array kProgressLines{ProgressLine::Balance, ProgressLine::Interest,
                                           ProgressLine::Principal};

Cents lineValue(const ScheduleProgress& point, ProgressLine line);

// The points of a line, evenly spaced in time, that draw it as it looks `columns` pixel columns
// wide, in their order: of the points that fall in each column the first, the lowest, the
// highest and the last. So no column loses a peak or a dip, and a line of 100,000 points costs
// no more to draw than the pixels it covers. Every point when there are not more than that.
std::vector<std::size_t> pointsForColumns(std::span<const Cents> values, std::size_t columns);

// The ways the chart's keyboard cursor moves through the points.
enum class CursorStep { PreviousPayment, NextPayment, PreviousYear, NextYear, First, Last };

// The point the cursor moves to from `payments` (made so far), within 0 to `last`; a year is
// a year's payments of `period`.
std::size_t paymentsAfterStep(std::size_t payments, CursorStep step, Period period,
                              std::size_t last);

}  // namespace plimsa
