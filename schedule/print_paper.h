#pragma once

// The paper a printout starts on: the user's usual size where nobody chose one.

#include <QLocale>
#include <QPageSize>

class QPrinter;

namespace plimsa {

// Letter where the locale measures in US units, A4 everywhere else.
QPageSize::PageSizeId localePaper(QLocale::MeasurementSystem system);

// Puts the locale's paper in a printer that has no default size of its own (a PDF file); a real
// printer keeps the size it is set up with, which knows what paper is in its tray.
void useLocalePaper(QPrinter& printer, const QLocale& locale);

}  // namespace plimsa
