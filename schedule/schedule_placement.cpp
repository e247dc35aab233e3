#include "schedule/schedule_placement.h"

#include <QWidget>

#include "platform/screen.h"
#include "platform/window_frame.h"
#include "platform/window_geometry_store.h"
#include "platform/window_placement.h"

namespace plimsa {

namespace {

const QString kGroup = QStringLiteral("ScheduleWindow");

// The window's client size never below what its layout needs.
QSize laidOutSize(const QWidget& window, QSize wanted) {
    return wanted.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
}

void placeBeside(QWidget& window, const QWidget& calculator, const QMargins& frame) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect placed = besideWindow(
        calculator.frameGeometry(), outerSize(laidOutSize(window, window.size()), frame),
        outerSize(laidOutSize(window, QSize()), frame), availableScreenGeometries());
    window.resize(placed.size() - frameSize);
    window.move(placed.topLeft());
}

}  // namespace

void placeScheduleWindow(QWidget& window, const QWidget& calculator, bool firstOpening) {
    const QMargins frame = expectedFrame(window, &calculator);
    if (firstOpening) {
        if (const std::optional<WindowGeometry> kept = readWindowGeometry(kGroup)) {
            window.resize(laidOutSize(window, kept->clientSize));
            window.move(kept->framePosition);
        } else {
            placeBeside(window, calculator, frame);
            return;
        }
    }
    if (!reachable(QRect(window.pos(), outerSize(window.size(), frame)), screenGeometries())) {
        placeBeside(window, calculator, frame);
    }
}

void keepScheduleWindowPlace(const QWidget& window) {
    writeWindowGeometry(kGroup, WindowGeometry{window.pos(), window.size()});
}

}  // namespace plimsa
