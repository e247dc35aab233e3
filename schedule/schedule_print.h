#pragma once

// The schedule on paper (or in a PDF file): a title, the loan's summary, the chart in black on
// white whatever the desktop's palette, and the table as the window shows it, over as many
// pages as it needs, the header repeated on each.

#include <QString>

#include "calc/format_settings.h"

class QPrinter;

namespace plimsa {

class ScheduleModel;

// The model's schedule must be set.
void printSchedule(QPrinter& printer, const QString& summary, const ScheduleModel& model,
                   const FormatSettings& settings);

}  // namespace plimsa
