/*
 * Works out the schedule window's geometry before it is shown, corrects it once its own frame is
 * known, and stores it. Positions here are those of the frame while sizes are those of the client
 * area, as QWidget's move() and resize() take them. The frame's margins are therefore added before
 * a comparison with the screens and taken off again before a resize.
 */
#include "schedule/schedule_placement.h"

#include <QWidget>
#include <algorithm>

#include "platform/screen.h"
#include "platform/window_frame.h"
#include "platform/window_geometry_store.h"
#include "platform/window_placement.h"
#include "schedule/schedule_window_keys.h"

namespace plimsa {

namespace {

// The window's client size never below what its layout needs.
QSize laidOutSize(const QWidget& window, QSize wanted) {
    // Takes the larger value in each dimension, so an invalid QSize() as `wanted` yields the
    // smallest size the layout allows.
    return wanted.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
}

QSize frameSizeOf(const QMargins& frame) {
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// At `preferred` client size, or smaller where the screen asks for it, beside the calculator.
void placeBeside(QWidget& window, QSize preferred, const QWidget& calculator,
                 const QMargins& frame) {
    const QRect placed =
        besideWindow(calculator.frameGeometry(), outerSize(laidOutSize(window, preferred), frame),
                     outerSize(laidOutSize(window, QSize()), frame), availableScreenGeometries());
    // With margins of 8 left, right and bottom and 31 on top, a placed rectangle of 816 x 639
    // gives a client size of 800 x 600.
    window.resize(placed.size() - frameSizeOf(frame));
    window.move(placed.topLeft());
}

// A client size no larger, with its frame, than the screen that would show most of it there.
QSize fittedClientSize(QSize client, QPoint framePosition, const QMargins& frame) {
    const QSize outer = outerSize(client, frame);
    return fittedTo(outer, QRect(framePosition, outer), availableScreenGeometries()) -
           frameSizeOf(frame);
}

}  // namespace

void placeScheduleWindow(QWidget& window, const QWidget& calculator, bool firstOpening) {
    const QMargins frame = expectedFrame(window, &calculator);
    if (firstOpening) {
        // A stored place still goes through the reachability check below, since the screens may
        // have changed since it was kept.
        if (const std::optional<WindowGeometry> kept = readWindowGeometry(schedule_keys::kGroup)) {
            window.resize(fittedClientSize(laidOutSize(window, kept->clientSize),
                                           kept->framePosition, frame));
            window.move(kept->framePosition);
        } else {
            // The designed size, for the loan it opens with.
            placeBeside(window, window.sizeHint(), calculator, frame);
            return;
        }
    }
    if (!reachable(QRect(window.pos(), outerSize(window.size(), frame)), screenGeometries())) {
        placeBeside(window, window.size(), calculator, frame);
    }
}

void settleScheduleWindow(QWidget& window) {
    const QMargins frame = expectedFrame(window, nullptr);
    const QRect framed(window.pos(), outerSize(window.size(), frame));
    const QList<QRect> screens = availableScreenGeometries();
    // A window that straddles two screens lies wholly within neither, so it is moved onto one of
    // them.
    if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(), [&framed](const QRect& s) {
            return s.contains(framed);
        })) {
        return;
    }
    const QSize fitted = fittedClientSize(window.size(), window.pos(), frame);
    // Picks the screen with the largest overlap by area, or the first one if none overlaps. The
    // list is not empty here, so the iterator can be dereferenced.
    const QRect screen = *std::max_element(
        screens.begin(), screens.end(), [&framed](const QRect& a, const QRect& b) {
            return a.intersected(framed).width() * a.intersected(framed).height() <
                   b.intersected(framed).width() * b.intersected(framed).height();
        });
    const QSize outer = outerSize(fitted, frame);
    window.resize(fitted);
    // QRect::right() is left + width - 1, hence the + 1. On a screen from 0 to 1920, a frame 800
    // wide at 1500 moves to 1120. std::clamp needs its lower bound not above its upper, so the
    // size must be fitted first.
    window.move(std::clamp(framed.left(), screen.left(), screen.right() + 1 - outer.width()),
                std::clamp(framed.top(), screen.top(), screen.bottom() + 1 - outer.height()));
}

void keepScheduleWindowPlace(const QWidget& window) {
    const QMargins frame = expectedFrame(window, nullptr);
    // The size is cut to the screen before it is stored, but the position is kept as it is.
    writeWindowGeometry(
        schedule_keys::kGroup,
        WindowGeometry{window.pos(), fittedClientSize(window.size(), window.pos(), frame)});
}

}  // namespace plimsa
