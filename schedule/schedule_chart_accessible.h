#pragma once

// The schedule chart as screen readers see it: a chart named as the widget is, described by its
// text alternative, whose value is the keyboard cursor's payment and values.

namespace plimsa {

// Lets Qt's accessibility ask for the chart's interface; once per program, on first use.
void installScheduleChartAccessibility();

}  // namespace plimsa
