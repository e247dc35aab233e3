/*
 * Sets a printer's page size by the locale's measurement system, unless a native printer reports a
 * valid default.
 */
#include "schedule/print_paper.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace plimsa {

QPageSize::PageSizeId localePaper(QLocale::MeasurementSystem system) {
    // The UK's imperial system is a value of its own and gets A4.
    return system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

void useLocalePaper(QPrinter& printer, const QLocale& locale) {
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        QPrinterInfo(printer).defaultPageSize().isValid()) {
        return;
    }
    printer.setPageSize(QPageSize(localePaper(locale.measurementSystem())));
}

}  // namespace plimsa
