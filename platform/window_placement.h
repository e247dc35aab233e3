#pragma once

// Where a top-level window may lie and where it opens beside another: plain arithmetic on
// rectangles in device-independent pixels (a window's frame, the screens' geometries), so that
// every case can be checked in a table and the windows only apply the result.

#include <QList>
#include <QRect>
#include <QSize>

namespace plimsa {

// The smallest piece of a window that must lie on one screen for a user to see it and drag it
// back: a stretch of its title bar.
inline constexpr QSize kReachablePiece(50, 20);

// Whether a window whose frame is `frame` shows at least a kReachablePiece on one of `screens`
// (a window smaller than that counts when it lies wholly on one). A window that fails this is
// lost to the user: it opens where no stored position would put it instead.
bool reachable(const QRect& frame, const QList<QRect>& screens);

// Where a window opens next to the window framed by `anchor`, given the screens' available
// geometries and its outer sizes: the one it prefers, and the smallest it can take. Beside the
// anchor on the right, else on the left, else below, else above, on the first screen (the
// anchor's own first) where that side leaves room for the smallest size; there as large as the
// room allows up to the preferred size, and moved along the anchor's edge as far as the screen
// needs. Where no side has room, on that screen against its edge beside the anchor, covering at
// most a tenth of the anchor (at the smallest size if need be), on the first side where it can;
// else where it covers the least of the anchor. The result always lies on a screen.
QRect besideWindow(const QRect& anchor, QSize preferred, QSize minimum,
                   const QList<QRect>& screens);

// `size` no larger than the screen (of `screens`, the available geometries) that holds the most
// of `frame`, or than the first where none holds any of it: a stored size made on a larger
// screen, or by hand, comes back within reach.
QSize fittedTo(QSize size, const QRect& frame, const QList<QRect>& screens);

}  // namespace plimsa
