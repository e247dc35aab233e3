/*
 * Keeps the loan's running totals for a chart and its cursor, and converts between payment counts,
 * zero-based rows and years. scheduleProgress puts a point before the first payment, so a point's
 * index is the number of payments made, while a payment's row is one less than its number. The
 * cursor functions return such an index, held within 0 to last, and pointsForColumns thins out a
 * line by choosing among its points.
 */
#include "calc/schedule_progress.h"

#include <algorithm>
#include <cmath>

namespace plimsa {

std::vector<ScheduleProgress> scheduleProgress(const Schedule& schedule) {
    const int perYear = periodsPerYear(schedule.loan.period);
    std::vector<ScheduleProgress> points;
    points.reserve(schedule.rows.size() + 1);
    ScheduleProgress point;
    point.sums.balance = schedule.amountCents;
    points.push_back(point);
    for (const ScheduleRow& row : schedule.rows) {
        point.payments = row.number;
        // With 12 payments a year, payment 12 is in year 1 and payment 13 in year 2.
        point.year = (row.number - 1) / perYear + 1;
        point.years = yearsAfter(static_cast<std::size_t>(row.number), schedule.loan.period);
        point.sums.extendBy(row.amounts);
        points.push_back(point);
    }
    return points;
}

double yearsAfter(std::size_t payments, Period period) {
    return static_cast<double>(payments) / periodsPerYear(period);
}

std::optional<std::size_t> yearRowOf(const Schedule& schedule, std::size_t paymentRow) {
    const std::vector<ScheduleYear>& years = schedule.years;
    const auto payment = static_cast<long long>(paymentRow) + 1;
    // The first year that ends at or after the payment holds it, which needs the years in
    // ascending order. With 12 payments a year, row 12 is payment 13 and gives year row 1.
    const auto year = std::find_if(years.begin(), years.end(), [payment](const ScheduleYear& y) {
        return payment <= y.lastPayment;
    });
    if (year == years.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(year - years.begin());
}

std::size_t paymentRowOf(const Schedule& schedule, std::size_t yearRow,
                         std::optional<std::size_t> before) {
    // at() throws std::out_of_range for a row past the last year.
    const ScheduleYear& year = schedule.years.at(yearRow);
    if (before) {
        const auto payment = static_cast<long long>(*before) + 1;
        if (payment >= year.firstPayment && payment <= year.lastPayment) {
            return *before;
        }
    }
    return static_cast<std::size_t>(year.firstPayment - 1);
}

std::size_t paymentsNearest(double years, Period period, std::size_t last) {
    const double payments = std::round(years * periodsPerYear(period));
    // Written as a negation so that NaN gives 0 too. Both bounds are tested as doubles before the
    // cast, since converting a double outside the target type's range is undefined.
    if (!(payments > 0)) {
        return 0;
    }
    return payments >= static_cast<double>(last) ? last : static_cast<std::size_t>(payments);
}

Cents lineValue(const ScheduleProgress& point, ProgressLine line) {
    switch (line) {
        case ProgressLine::Balance:
            return point.sums.balance;
        case ProgressLine::Interest:
            return point.sums.interest;
        case ProgressLine::Principal:
            break;
    }
    return point.sums.principal;
}

std::vector<std::size_t> pointsForColumns(std::span<const Cents> values, std::size_t columns) {
    constexpr std::size_t kPerColumn = 4;
    const std::size_t count = values.size();
    columns = std::max<std::size_t>(columns, 1);
    std::vector<std::size_t> kept;
    if (count <= kPerColumn * columns) {
        kept.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            kept[i] = i;
        }
        return kept;
    }
    kept.reserve(kPerColumn * columns);
    std::size_t begin = 0;
    // The columns split the points into adjoining runs: 14 points over 3 columns end at 5, 10 and
    // 14, so the runs hold 5, 5 and 4 points.
    for (std::size_t column = 1; column <= columns; ++column) {
        // The points whose pixel column, point x columns / count rounded down, is this one.
        const std::size_t end = (column * count + columns - 1) / columns;
        if (end == begin) {
            continue;
        }
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto [lowest, highest] =
            std::minmax_element(first, values.begin() + static_cast<std::ptrdiff_t>(end));
        std::array<std::size_t, kPerColumn> picks{
            begin, static_cast<std::size_t>(lowest - values.begin()),
            static_cast<std::size_t>(highest - values.begin()), end - 1};
        // The lowest and highest may come in either order, and may be the run's first or last
        // point. Sorting restores the order in time and puts equal picks side by side, where the
        // check against kept.back() drops the repeats.
        std::sort(picks.begin(), picks.end());
        for (const std::size_t pick : picks) {
            if (kept.empty() || kept.back() != pick) {
                kept.push_back(pick);
            }
        }
        begin = end;
    }
    return kept;
}

std::size_t paymentsAfterStep(std::size_t payments, CursorStep step, Period period,
                              std::size_t last) {
    const auto year = static_cast<std::size_t>(periodsPerYear(period));
    payments = std::min(payments, last);
    switch (step) {
        case CursorStep::PreviousPayment:
            return payments == 0 ? 0 : payments - 1;
        case CursorStep::NextPayment:
            return std::min(payments + 1, last);
        case CursorStep::PreviousYear:
            // The counts are unsigned, so taking a year from less than one would wrap round to a
            // huge number; the cursor stops at 0 instead.
            return payments < year ? 0 : payments - year;
        case CursorStep::NextYear:
            return std::min(payments + year, last);
        case CursorStep::First:
            return 0;
        case CursorStep::Last:
            break;
    }
    return last;
}

}  // namespace plimsa
