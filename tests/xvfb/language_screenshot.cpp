// Saves pictures of the three windows in the user's language, for checking a translation by eye:
// language_screenshot OUT_PREFIX writes OUT_PREFIX-calculator.png (the example loan's payment
// calculated), OUT_PREFIX-about.png and OUT_PREFIX-schedule.png (the extra payments shown, with
// $200 with every payment and a lump sum the loan never reaches). The language comes from the
// environment as at the program's start (LANGUAGE, LANG). Run it on a real X server (Xvfb).
// "designed" after the prefix also gives the schedule a first payment date and its designed size,
// made no larger than the screen: the window as large as the screen lets it open.

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "about/about.h"
#include "app/mainform.h"
#include "bench/schedule_window/calculated_loan.h"
#include "platform/qt_translations.h"
#include "platform/regional_formats.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_window.h"

namespace {

bool save(QWidget& window, const QString& prefix, const char* name) {
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    QTest::qWait(300);  // the window manager's frame and the first paint
    return window.grab().save(prefix + QLatin1Char('-') + QLatin1String(name) +
                              QStringLiteral(".png"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    plimsa::installTranslations();
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    plimsa::TForm1 form(plimsa::userFormatSettings());
    plimsa::TAboutForm about;
    if (!plimsa::bench::calculateExampleLoan(form) || !save(form, prefix, "calculator")) {
        return 1;
    }
    about.showFromMainWindow();
    if (!save(about, prefix, "about")) {
        return 1;
    }
    about.hide();
    // Without a window manager (Xvfb) nothing activates the calculator again but the program.
    QApplication::setActiveWindow(&form);
    plimsa::bench::pressCtrlT(form);
    plimsa::ScheduleWindow* window = form.findChild<plimsa::ScheduleOpener*>()->window();
    if (window == nullptr) {
        return 1;
    }
    plimsa::ExtraPaymentsText extras;
    extras.everyPayment = "200";
    extras.lumpSums = {{"24", "10000"}, {"400", "5000"}};
    window->setExtraPaymentsText(extras);
    window->showExtraPayments(true);
    if (QApplication::arguments().contains(QStringLiteral("designed"))) {
        window->setFirstPaymentDate(plimsa::CivilDate{2027, 1, 31});
        const QSize frame = window->frameGeometry().size() - window->size();
        window->resize(
            window->sizeHint().boundedTo(window->screen()->availableGeometry().size() - frame));
        window->move(window->screen()->availableGeometry().topLeft());
    }
    return save(*window, prefix, "schedule") ? 0 : 1;
}
