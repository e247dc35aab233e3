/*
 * Times a window's first paint with an event filter, installed only when the environment supplies
 * a start time, then prints the result and quits the application.
 */
#include "platform/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace plimsa {

namespace {

class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe(QWidget* window, qint64 startNs) : QObject(window), startNs_(startNs) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // More paints can arrive before the queued timer fires; the flag keeps them from queuing a
        // second report.
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Measured once the paint has been handled, on the next turn of the loop.
            QTimer::singleShot(0, this, [this] {
                // The start time counts from the epoch, so a steady clock could not be compared
                // with it. A difference of 250000000 ns prints as 250.0 ms.
                const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
                std::fprintf(stderr, "first paint: %.1f ms\n",
                             static_cast<double>(now - startNs_) / 1e6);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    qint64 startNs_;
    bool done_ = false;
};

}  // namespace

void installFirstPaintProbe(QWidget* window) {
    bool ok = false;
    const qint64 startNs = qEnvironmentVariable("PLIMSA_BENCH_START_NS").toLongLong(&ok);
    // An unset or non-numeric variable leaves ok false.
    if (ok) {
        // The window, as parent, deletes the probe.
        window->installEventFilter(new FirstPaintProbe(window, startNs));
    }
}

}  // namespace plimsa
