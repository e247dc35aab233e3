#pragma once

// The schedule on paper (or in a PDF file): a title, the loan's summary and the table as the
// window shows it, over as many pages as it needs, the header repeated on each.

#include <QString>

class QPrinter;

namespace plimsa {

class ScheduleModel;

void printSchedule(QPrinter& printer, const QString& summary, const ScheduleModel& model);

}  // namespace plimsa
