// Time from Ctrl+T in the calculator window to the payment schedule window's first paint with
// both its table and its chart drawn, in a fresh process (the window is built on first use).
// Prints "schedule window: N ms"; bench/schedule_window/run.sh runs it many times under Xvfb.
// Usage: plimsa_schedule_window_bench [weekly]: the example loan monthly over 25 years (300
// rows), or weekly over 30 years (1,560 rows).

#include <QApplication>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/mainform.h"
#include "bench/schedule_window/calculated_loan.h"
#include "platform/regional_formats.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ends the loop on the turn after both the table's rows and the chart have been painted.
class PaintProbe : public QObject {
  public:
    explicit PaintProbe(Clock::time_point start) : start_(start) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QObject* parent = watched->parent();
            tablePainted_ =
                tablePainted_ || (parent != nullptr && parent->objectName() == "scheduletable");
            chartPainted_ = chartPainted_ || watched->objectName() == "schedulechart";
            if (tablePainted_ && chartPainted_ && !done_) {
                done_ = true;
                QTimer::singleShot(0, this, [this] {
                    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start_;
                    std::printf("schedule window: %.1f ms\n", elapsed.count());
                    QCoreApplication::quit();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    Clock::time_point start_;
    bool tablePainted_ = false;
    bool chartPainted_ = false;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    plimsa::TForm1 form(plimsa::userFormatSettings());
    const bool weekly = argc > 1 && std::strcmp(argv[1], "weekly") == 0;
    if (!plimsa::bench::calculateExampleLoan(form, weekly)) {
        std::fputs("schedule window: the calculator did not come up\n", stderr);
        return 1;
    }
    QApplication::processEvents();

    PaintProbe probe(Clock::now());
    application.installEventFilter(&probe);
    plimsa::bench::pressCtrlT(form);
    QTimer::singleShot(10000, &application, [] {
        std::fputs("schedule window: not painted within 10 s\n", stderr);
        QCoreApplication::exit(1);
    });
    return application.exec();
}
