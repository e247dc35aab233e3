/*
 * Tells where a print goes and acts on how it ended. printDestination fills just one of the two
 * names, the file's first, and concludePrint takes a file name that is not empty as the sign of a
 * print to a file. A print that succeeded ends without a message.
 */
#include "schedule/print_outcome.h"

#include <QFile>
#include <QPrinter>

#include "platform/message_box.h"
#include "platform/message_text.h"

namespace plimsa {

PrintDestination printDestination(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) {
        return PrintDestination{.file = printer.outputFileName()};
    }
    return PrintDestination{.printer = printer.printerName()};
}

void concludePrint(PrintResult result, const PrintDestination& destination, int pagesDrawn) {
    const bool toFile = !destination.file.isEmpty();
    switch (result) {
        case PrintResult::Printed:
            return;
        case PrintResult::Failed:
            showMessage(toFile
                            ? messageText(messages::kScheduleNotPrintedToFile).arg(destination.file)
                            : messageText(messages::kScheduleNotPrinted).arg(destination.printer));
            return;
        case PrintResult::Cancelled:
            // Cancelled before its first page, a print has begun nothing: no file, no job.
            if (pagesDrawn == 0) {
                return;
            }
            if (toFile) {
                // remove() also returns false for a file that is not there, so exists() is asked
                // first: the message is for a file that could not be deleted.
                if (QFile::exists(destination.file) && !QFile::remove(destination.file)) {
                    showMessage(
                        messageText(messages::kPrintCancelledFileLeft).arg(destination.file));
                }
                return;
            }
            showMessage(messageText(messages::kPrintCancelledPagesSent).arg(destination.printer));
            return;
    }
}

}  // namespace plimsa
