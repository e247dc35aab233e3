#include "calc/schedule_progress.h"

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
        point.year = (row.number - 1) / perYear + 1;
        point.years = static_cast<double>(row.number) / perYear;
        point.sums.extendBy(row.amounts);
        points.push_back(point);
    }
    return points;
}

std::size_t paymentsNearest(double years, Period period, std::size_t last) {
    const double payments = std::round(years * periodsPerYear(period));
    if (!(payments > 0)) {
        return 0;
    }
    return payments >= static_cast<double>(last) ? last : static_cast<std::size_t>(payments);
}

}  // namespace plimsa
