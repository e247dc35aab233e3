#pragma once

// The schedule on paper (or in a PDF file): a title, the loan's summary, its plan of extra
// payments in words with what they save, the chart in black on white whatever the desktop's
// palette, and the table across the page's width, its header repeated on each page, a line of
// totals at its end and "Page N of M" at each page's foot.
//
// The pages are drawn one at a time straight from the model's rows, so that a schedule of
// 100,000 payments (2,000 pages) costs the memory of one page, not of a document laid out
// whole; and whoever prints hears of each page and may stop between two.

#include <QString>
#include <QStringList>
#include <functional>

#include "calc/format_settings.h"

class QPrinter;

namespace plimsa {

class ScheduleModel;

// Told the pages printed so far and how many there will be: once before the first page, then
// after each. Returning false stops the print.
using PrintProgress = std::function<bool(int pagesPrinted, int pageCount)>;

enum class PrintResult { Printed, Cancelled, Failed };

// What the first page says above the chart: the loan's summary, then for a schedule with extra
// payments the plan, a line for each extra and its effect (calc/plan_text.h), and what they save.
struct PrintedIntroduction {
    QString summary;
    QStringList plan{};
    QString savings{};
};

// The model's schedule must be set. The printer's document name (a PDF's title) is the
// printout's title unless it has one. A print stopped between pages aborts the printer's job
// and draws nothing more. Failed: the painter could not begin (a file that cannot be written,
// a printer that cannot be reached), a page could not be added, or the printer reports an error.
PrintResult printSchedule(QPrinter& printer, const PrintedIntroduction& introduction,
                          const ScheduleModel& model, const FormatSettings& settings,
                          const PrintProgress& progress = {});

}  // namespace plimsa
