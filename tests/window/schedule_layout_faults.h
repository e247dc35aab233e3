#pragma once

// What a user would find wrong with the schedule window's figures as they are laid out now: a
// chart legend entry cut or on top of another, year labels that run together or off the chart,
// fewer than ten rows of the table in view, a column behind the table's scroll bar, a cell's text
// cut short in any row. Each fault is a sentence; none means the figures show whole.

#include <QStringList>

namespace plimsa {
class ScheduleWindow;
}

namespace plimsa::test_support {

QStringList scheduleLayoutFaults(const ScheduleWindow& window);

}  // namespace plimsa::test_support
