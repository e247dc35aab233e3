#pragma once

// What the user is told once a print has ended otherwise than printed: a failed print names its
// file or its printer, as a failed save names its file; a cancelled print to a file takes away
// the partial file it wrote (and names it where it stays); a cancelled print to a printer warns
// that the pages already sent may still print.

#include <QString>

#include "schedule/schedule_print.h"

class QPrinter;

namespace plimsa {

// A file where the printer writes one (a PDF), else the printer by its name.
struct PrintDestination {
    QString file{};
    QString printer{};
};

PrintDestination printDestination(const QPrinter& printer);

// After printSchedule, which drew `pagesDrawn` pages: shows at most one message, through the
// program's message box.
void concludePrint(PrintResult result, const PrintDestination& destination, int pagesDrawn);

}  // namespace plimsa
