#include "platform/window_placement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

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

constexpr std::array<Side, 4> kSides{Side::Right, Side::Left, Side::Below, Side::Above};

bool isHorizontal(Side side) {
    return side == Side::Right || side == Side::Left;
}

// The free span of `screen` across `side` of the anchor: [first, second).
std::pair<int, int> freeSpan(Side side, const QRect& anchor, const QRect& screen) {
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
    return {from, to};
}

// `window` moved onto `screen` along both axes (its size already no larger than the screen's).
QRect keptOn(const QRect& window, const QRect& screen) {
    return {clampedStart(window.left(), window.width(), screen.left(), screen.width()),
            clampedStart(window.top(), window.height(), screen.top(), screen.height()),
            window.width(), window.height()};
}

// A window `across` by `along` on `side` of the anchor, against the anchor's edge or, where
// `againstTheScreen`, against the screen's edge on that side; along the side level with the
// anchor, moved only as far as the screen needs.
QRect standing(Side side, const QRect& anchor, int across, int along, const QRect& screen,
               bool againstTheScreen) {
    const auto [from, to] = freeSpan(side, anchor, screen);
    const bool nearStart = side == Side::Right || side == Side::Below;
    int acrossStart = nearStart ? from : to - across;
    if (againstTheScreen) {
        const int screenStart = isHorizontal(side) ? screen.left() : screen.top();
        const int screenLength = isHorizontal(side) ? screen.width() : screen.height();
        acrossStart = nearStart ? screenStart + screenLength - across : screenStart;
    }
    if (isHorizontal(side)) {
        return keptOn(QRect(acrossStart, anchor.top(), across, along), screen);
    }
    return keptOn(QRect(anchor.left(), acrossStart, along, across), screen);
}

// The window on `side` of the anchor within `screen`, or nothing where the room there is smaller
// than `minimum`. Across the side it takes what room there is up to `preferred`; along it, it
// starts level with the anchor and moves only as far as the screen needs.
std::optional<QRect> onSide(Side side, const QRect& anchor, QSize preferred, QSize minimum,
                            const QRect& screen) {
    const bool horizontal = isHorizontal(side);
    const auto [from, to] = freeSpan(side, anchor, screen);
    const int across = std::min(horizontal ? preferred.width() : preferred.height(), to - from);
    const int along = std::min(horizontal ? preferred.height() : preferred.width(),
                               horizontal ? screen.height() : screen.width());
    if (across < (horizontal ? minimum.width() : minimum.height()) ||
        along < (horizontal ? minimum.height() : minimum.width())) {
        return std::nullopt;
    }
    return standing(side, anchor, across, along, screen, false);
}

// Where no side has room for the smallest size: on each side against the screen's edge, as wide
// across as the free room and a tenth of the anchor (no smaller than the smallest size, no larger
// than the preferred), the first that covers at most a tenth of the anchor; else at the
// preferred or the smallest size where it covers the least of the anchor.
QRect overlapping(const QRect& anchor, QSize preferred, QSize minimum, const QRect& screen) {
    const qint64 tenth = area(anchor) / 10;
    std::vector<QRect> candidates;
    for (const Side side : kSides) {
        const bool horizontal = isHorizontal(side);
        const auto [from, to] = freeSpan(side, anchor, screen);
        const int anchorAcross = horizontal ? anchor.width() : anchor.height();
        const int screenAcross = horizontal ? screen.width() : screen.height();
        const int screenAlong = horizontal ? screen.height() : screen.width();
        const int smallest = horizontal ? minimum.width() : minimum.height();
        const int largest = horizontal ? preferred.width() : preferred.height();
        const int across = std::min(std::clamp(std::max(to - from, 0) + anchorAcross / 10,
                                               std::min(smallest, largest), largest),
                                    screenAcross);
        const int along =
            std::min(horizontal ? preferred.height() : preferred.width(), screenAlong);
        const QRect placed = standing(side, anchor, across, along, screen, true);
        if (overlap(placed, anchor) <= tenth) {
            return placed;
        }
        candidates.push_back(placed);
    }
    for (const QSize wanted : {preferred, minimum.boundedTo(preferred)}) {
        const QSize size = wanted.boundedTo(screen.size());
        const std::array<int, 4> lefts{anchor.right() + 1, anchor.left() - size.width(),
                                       screen.left(), screen.right() + 1 - size.width()};
        const std::array<int, 4> tops{anchor.bottom() + 1, anchor.top() - size.height(),
                                      screen.top(), screen.bottom() + 1 - size.height()};
        for (const int left : lefts) {
            for (const int top : tops) {
                candidates.push_back(keptOn(QRect(QPoint(left, top), size), screen));
            }
        }
    }
    return *std::min_element(candidates.begin(), candidates.end(),
                             [&anchor](const QRect& a, const QRect& b) {
                                 return overlap(a, anchor) < overlap(b, anchor);
                             });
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

QSize fittedTo(QSize size, const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return size;
    }
    const auto most = std::max_element(
        screens.begin(), screens.end(),
        [&frame](const QRect& a, const QRect& b) { return overlap(a, frame) < overlap(b, frame); });
    return size.boundedTo(most->size());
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
    for (const Side side : kSides) {
        for (const QRect& screen : byShare) {
            if (const std::optional<QRect> placed =
                    onSide(side, anchor, preferred, minimum, screen)) {
                return *placed;
            }
        }
    }

    return overlapping(anchor, preferred, minimum, byShare.front());
}

}  // namespace plimsa
