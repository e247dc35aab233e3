#pragma once

// The columns of the payment schedule's two views, written once for every place that shows
// them: the CSV header, plimsa-calc's JSON keys, the headings of plimsa-calc's table and of the
// window's table, and how each cell's value is read from the schedule. A new column of a view is
// one more entry in schedule_columns.cpp (and, for an amount, a member of ScheduleAmounts).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/format_settings.h"
#include "calc/messages.h"
#include "calc/schedule.h"

namespace plimsa {

// The yearly rate in force, in percent: 7.5 means 7.5 % a year.
struct YearlyRate {
    double percent = 0.0;
};

// A value of one line of a view (a payment, or a year): a count (a payment's or a year's
// number), a date (none in a schedule without dates), an amount, or a rate.
using ScheduleValue = std::variant<int, std::optional<CivilDate>, Cents, YearlyRate>;

// One value of every line, under the name that files and scripts know it by.
struct ScheduleField {
    // As the CSV header writes it ("first_payment"); plimsa-calc's JSON writes it in camel case
    // ("firstPayment"), as all its keys.
    std::string_view key{};
    ScheduleValue (*valueAt)(const Schedule& schedule, std::size_t line) = nullptr;
};

// What a column holds, which says how its cells read and line up: counts, amounts and rates by
// their digits, on the right; dates and ranges as text, on the left.
enum class ScheduleColumnKind { Count, Date, Amount, Rate };

struct ScheduleColumn {
    Message heading{};  // as a user reads it, in the user's language through translated()
    ScheduleColumnKind kind = ScheduleColumnKind::Count;
    ScheduleField first;
    // A range's other end: the table shows "first–last" under one heading, while CSV and JSON
    // keep the two ends as fields of their own.
    std::optional<ScheduleField> last{};
    std::string_view rangeSign{};  // between a range's ends
    bool datesOnly = false;        // shown only in a schedule with payment dates
    bool extrasOnly = false;       // shown only in a schedule with extra payments
    bool rateChangesOnly = false;  // shown only in a schedule with rate changes
    // The totals' member under this column, for a column whose values add up; null otherwise.
    Cents ScheduleAmounts::*total = nullptr;
};

// The columns of a view that the schedule shows: the date columns only when it has dates, the
// extra payments' only when it carries them, the rate only when it carries rate changes (a
// payment's rate, or the rate of a year's last payment).
std::vector<ScheduleColumn> scheduleColumns(const Schedule& schedule, ScheduleView view);
// The fields of the columns, a range's two ends each: the CSV and JSON columns.
std::vector<ScheduleField> scheduleFields(const std::vector<ScheduleColumn>& columns);
// The number of lines of a view: payments, or years.
std::size_t scheduleLineCount(const Schedule& schedule, ScheduleView view);
// The totals' columns of the schedule: those that add up, named as in the yearly summary, since
// the totals sum the whole loan as a year's line sums its year.
std::vector<ScheduleColumn> scheduleTotalColumns(const Schedule& schedule);

bool alignsLeft(const ScheduleColumn& column);

// A value as CSV writes it: a count in digits, a date as YYYY-MM-DD (empty when none), an amount
// as a plain number with a "." and two decimals, a rate as a plain number with a "." in its
// shortest form (7.5).
std::string plainText(const ScheduleValue& value);
// How a front writes a date, an amount and a rate in a cell; a count is digits in every front.
struct ValueWriters {
    std::function<std::string(const CivilDate&)> date;
    std::function<std::string(Cents)> amount;
    std::function<std::string(double percent)> rate{};
};

// A cell of a table: a count in digits, a date (empty when none), an amount, a rate, each
// written as `writers` write them, or a range's two ends joined.
std::string cellText(const ScheduleColumn& column, const Schedule& schedule, std::size_t line,
                     const ValueWriters& writers);
// The line under a view's table, a cell under each of its columns: the loan's total under each
// column that adds up, written by `amount`, "Total" in the first cell and the others empty.
std::vector<std::string> totalsLine(const Schedule& schedule, ScheduleView view,
                                    const std::function<std::string(Cents)>& amount);

}  // namespace plimsa
