// Saves a picture of the payment schedule window of the example loan, for checking by eye and
// for the README: schedule_screenshot OUT.png [dark] [yearly] [dated] [extras] [OUT.pdf].
// "dark" gives the application a dark palette, as a dark desktop theme would; "yearly" shows
// the yearly summary, "dated" a first payment date of 31 January 2027, "extras" the extra
// payments shown with $200 with every payment and a lump sum the loan never reaches; a .pdf name
// also prints the window's table into that file. Run it on a real X server (Xvfb), with
// QT_SCALE_FACTOR=2 for a 2x picture.

#include <QApplication>
#include <QPalette>
#include <QPrinter>
#include <QStyleFactory>
#include <QTest>

#include "app/mainform.h"
#include "bench/schedule_window/calculated_loan.h"
#include "platform/regional_formats.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_window.h"

namespace {

QPalette darkPalette() {
    QPalette palette;
    const QColor window(0x30, 0x30, 0x30);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe8, 0xe8, 0xe8);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xd8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QStringList options = QApplication::arguments().mid(2);
    if (options.contains(QStringLiteral("dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    plimsa::TForm1 form(plimsa::userFormatSettings());
    if (!plimsa::bench::calculateExampleLoan(form)) {
        return 1;
    }
    plimsa::bench::pressCtrlT(form);
    plimsa::ScheduleWindow* window = form.findChild<plimsa::ScheduleOpener*>()->window();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    if (options.contains(QStringLiteral("yearly"))) {
        window->setView(plimsa::ScheduleView::Yearly);
    }
    if (options.contains(QStringLiteral("dated"))) {
        window->setFirstPaymentDate(plimsa::CivilDate{2027, 1, 31});
    }
    if (options.contains(QStringLiteral("extras"))) {
        plimsa::ExtraPaymentsText extras;
        extras.everyPayment = "200";
        extras.lumpSums = {{"24", "10000"}, {"400", "5000"}};
        window->setExtraPaymentsText(extras);
        window->showExtraPayments(true);
    }
    for (const QString& option : options) {
        if (option.endsWith(QStringLiteral(".pdf"))) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(option);
            window->print(printer);
        }
    }
    QTest::qWait(300);
    return window->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
