#include "platform/window_placement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace plimsa {

namespace {

qint64 area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height();
}

qint64 overlap(const QRect& a, const QRect& b) {
    return area(a.intersected(b));
}

// The start that keeps a span of `length` from `wanted` within [first, first + room).
int clampedStart(int wanted, int length, int first, int room) {
    return std::max(first, std::min(wanted, first + room - length));
}

enum class Side { Right, Left, Below, Above };

// The window on `side` of the anchor within `screen`, or nothing where the room there is smaller
// than `minimum`. Across the side it takes what room there is up to `preferred`; along it, it
// starts level with the anchor and moves only as far as the screen needs.
std::optional<QRect> onSide(Side side, const QRect& anchor, QSize preferred, QSize minimum,
                            const QRect& screen) {
    const bool horizontal = side == Side::Right || side == Side::Left;
    // The free span across the side: [from, to).
    int from = 0;
    int to = 0;
    switch (side) {
        case Side::Right:
            from = std::max(anchor.right() + 1, screen.left());
            to = screen.right() + 1;
            break;
        case Side::Left:
            from = screen.left();
            to = std::min(anchor.left(), screen.right() + 1);
            break;
        case Side::Below:
            from = std::max(anchor.bottom() + 1, screen.top());
            to = screen.bottom() + 1;
            break;
        case Side::Above:
            from = screen.top();
            to = std::min(anchor.top(), screen.bottom() + 1);
            break;
    }
    const int across = std::min(horizontal ? preferred.width() : preferred.height(), to - from);
    const int along = std::min(horizontal ? preferred.height() : preferred.width(),
                               horizontal ? screen.height() : screen.width());
    if (across < (horizontal ? minimum.width() : minimum.height()) ||
        along < (horizontal ? minimum.height() : minimum.width())) {
        return std::nullopt;
    }
    // Next to the anchor: at the start of the span on the right and below, at its end elsewhere.
    const int acrossStart = side == Side::Right || side == Side::Below ? from : to - across;
    if (horizontal) {
        return QRect(acrossStart, clampedStart(anchor.top(), along, screen.top(), screen.height()),
                     across, along);
    }
    return QRect(clampedStart(anchor.left(), along, screen.left(), screen.width()), acrossStart,
                 along, across);
}

// `window` moved onto `screen` along both axes (its size already no larger than the screen's).
QRect keptOn(const QRect& window, const QRect& screen) {
    return {clampedStart(window.left(), window.width(), screen.left(), screen.width()),
            clampedStart(window.top(), window.height(), screen.top(), screen.height()),
            window.width(), window.height()};
}

}  // namespace

bool reachable(const QRect& frame, const QList<QRect>& screens) {
    const QSize piece = kReachablePiece.boundedTo(frame.size());
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect onScreen = frame.intersected(screen);
        return !onScreen.isEmpty() && onScreen.width() >= piece.width() &&
               onScreen.height() >= piece.height();
    });
}

QRect besideWindow(const QRect& anchor, QSize preferred, QSize minimum,
                   const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return {QPoint(anchor.right() + 1, anchor.top()), preferred};
    }
    // The anchor's own screen is tried first on each side.
    QList<QRect> byShare = screens;
    std::stable_sort(byShare.begin(), byShare.end(), [&anchor](const QRect& a, const QRect& b) {
        return overlap(a, anchor) > overlap(b, anchor);
    });
    for (const Side side : {Side::Right, Side::Left, Side::Below, Side::Above}) {
        for (const QRect& screen : byShare) {
            if (const std::optional<QRect> placed =
                    onSide(side, anchor, preferred, minimum, screen)) {
                return *placed;
            }
        }
    }

    // No side has room: the candidates stand at the screen's edges and at the anchor's, each
    // moved onto the screen; the first that covers the least of the anchor wins.
    const QRect& screen = byShare.front();
    const QSize size = preferred.boundedTo(screen.size());
    const std::array<int, 4> lefts{anchor.right() + 1, anchor.left() - size.width(), screen.left(),
                                   screen.right() + 1 - size.width()};
    const std::array<int, 4> tops{anchor.bottom() + 1, anchor.top() - size.height(), screen.top(),
                                  screen.bottom() + 1 - size.height()};
    QRect best = keptOn(QRect(QPoint(lefts.front(), tops.front()), size), screen);
    for (const int left : lefts) {
        for (const int top : tops) {
            const QRect candidate = keptOn(QRect(QPoint(left, top), size), screen);
            if (overlap(candidate, anchor) < overlap(best, anchor)) {
                best = candidate;
            }
        }
    }
    return best;
}

}  // namespace plimsa
