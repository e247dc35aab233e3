/*
 * Checks the two geometry rules for placing windows, on plain rectangles and without opening a
 * window: whether enough of a frame lies on a screen to be reached, and where a second window goes
 * beside an anchor window. Both tests run tables of frames and screen lists through one function
 * each and name the row that fails. Screens may lie at negative coordinates.
 */
#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

namespace plimsa {
namespace {

// Turns a rectangle into text such as (500,100 800x600), so that a failed comparison prints
// readable numbers.
std::string shown(const QRect& rect) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// The three screens touch without overlapping: this one covers columns 0 to 1919, the right one
// starts at 1920 and the left one ends at -1.
const QRect kFullHd(0, 0, 1920, 1080);
const QRect kRightOfFullHd(1920, 0, 1920, 1080);
const QRect kLeftOfFullHd(-1920, 0, 1920, 1080);

TEST(WindowPlacementTest, AWindowIsReachableWhenA50By20PieceLiesOnOneScreen) {
    struct Row {
        const char* name;
        QRect frame;
        QList<QRect> screens;
        bool reachable;
    };
    const QList<QRect> fullHd{kFullHd};
    // The corner rows sit exactly on the limit: a frame at 1870,1060 leaves 1920 - 1870 = 50
    // columns and 1080 - 1060 = 20 rows, and one pixel less either way fails. Pieces on different
    // screens are not added up, so 49 columns on each of two screens are not enough. A frame
    // smaller than the piece, such as 30x10, needs to be wholly on instead.
    const Row rows[] = {
        {"wholly on", {100, 100, 400, 300}, fullHd, true},
        {"partly on, past the bottom right corner", {1800, 1000, 400, 300}, fullHd, true},
        {"wholly off to the right", {2500, 100, 400, 300}, fullHd, false},
        {"wholly off below", {100, 1500, 400, 300}, fullHd, false},
        {"wholly off to the left", {-500, 100, 400, 300}, fullHd, false},
        {"wholly off above", {100, -400, 400, 300}, fullHd, false},
        {"stored 2500,1500 on one full HD screen", {2500, 1500, 371, 490}, fullHd, false},
        {"a 50x20 piece in the corner", {1870, 1060, 400, 300}, fullHd, true},
        {"a 49x20 piece in the corner", {1871, 1060, 400, 300}, fullHd, false},
        {"a 50x19 piece in the corner", {1870, 1061, 400, 300}, fullHd, false},
        {"49 on each of two screens side by side",
         {1871, 100, 98, 300},
         {kFullHd, kRightOfFullHd},
         false},
        {"on the second of two screens side by side",
         {2500, 500, 400, 300},
         {kFullHd, kRightOfFullHd},
         true},
        {"past the second of two screens", {3900, 500, 400, 300}, {kFullHd, kRightOfFullHd}, false},
        {"below a shorter second screen",
         {2000, 800, 400, 300},
         {kFullHd, QRect(1920, 0, 1280, 720)},
         false},
        {"negative coordinates on a left-hand monitor",
         {-1500, 200, 400, 300},
         {kLeftOfFullHd, kFullHd},
         true},
        {"left of a left-hand monitor", {-2500, 200, 400, 300}, {kLeftOfFullHd, kFullHd}, false},
        {"smaller than the piece, wholly on", {10, 10, 30, 10}, fullHd, true},
        {"no screen at all", {100, 100, 400, 300}, {}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(reachable(row.frame, row.screens), row.reachable) << row.name;
    }
}

// The right side comes first, even on the next screen when the anchor's own screen has room on the
// left; then come the left, below and above. Along the chosen side the window is shifted to stay
// on the screen, for example up to 1080 - 600 = 480.
TEST(WindowPlacementTest, TheWindowOpensBesideTheAnchorWhereAScreenHasRoom) {
    struct Row {
        const char* name;
        QRect anchor;
        QSize preferred;
        QSize minimum;
        QList<QRect> screens;
        QRect placed;
    };
    const QSize window(800, 600);
    const QSize small(400, 300);
    const QList<QRect> fullHd{kFullHd};
    // The narrowed row has 1920 - 1145 = 775 columns on the right, enough for a smallest width of
    // 700. On the 1366 wide screen the right has 498, too few for 519, but covering 37 of the
    // anchor's 371 columns gives 535, starting at 868 - 37 = 831. When that fails too, the
    // smallest size goes where it hides least: at the right edge 900 columns cover 125 of the
    // anchor, at the left edge 126.
    const Row rows[] = {
        {"on the right", {100, 100, 400, 500}, window, small, fullHd, {500, 100, 800, 600}},
        {"on the left where the right has no room",
         {1400, 100, 400, 500},
         window,
         small,
         fullHd,
         {600, 100, 800, 600}},
        {"below where neither side has room",
         {100, 50, 1700, 300},
         window,
         small,
         fullHd,
         {100, 350, 800, 600}},
        {"above where nothing else has room",
         {100, 700, 1700, 300},
         window,
         small,
         fullHd,
         {100, 100, 800, 600}},
        {"moved up along the side to stay on the screen",
         {100, 800, 400, 250},
         window,
         small,
         fullHd,
         {500, 480, 800, 600}},
        {"moved left along the bottom to stay on the screen",
         {1500, 50, 300, 300},
         QSize(1700, 500),
         QSize(1600, 300),
         fullHd,
         {220, 350, 1700, 500}},
        {"narrowed to the room, not below its smallest width",
         {774, 295, 371, 490},
         QSize(1190, 680),
         QSize(700, 500),
         fullHd,
         {1145, 295, 775, 680}},
        {"no taller than the screen",
         {100, 100, 400, 500},
         QSize(800, 1200),
         small,
         fullHd,
         {500, 0, 800, 1080}},
        {"moved up above a panel at the bottom",
         {100, 800, 400, 250},
         window,
         small,
         {QRect(0, 0, 1920, 1040)},
         {500, 440, 800, 600}},
        {"on the next screen where its own has no room on the right",
         {1500, 100, 400, 500},
         window,
         small,
         {kFullHd, kRightOfFullHd},
         {1920, 100, 800, 600}},
        {"on the right within a left-hand monitor's negative coordinates",
         {-1500, 100, 400, 500},
         window,
         small,
         {kLeftOfFullHd, kFullHd},
         {-1100, 100, 800, 600}},
        {"where it hides least of a centred calculator that leaves no room, at its smallest",
         {774, 295, 371, 490},
         QSize(1190, 680),
         QSize(900, 600),
         fullHd,
         {1020, 480, 900, 600}},
        {"against the right edge of 1366 x 768, narrowed to hide a tenth of the calculator",
         {497, 139, 371, 490},
         QSize(1250, 700),
         QSize(519, 450),
         {QRect(0, 0, 1366, 768)},
         {831, 68, 535, 700}},
        {"against the left edge where the right is too narrow even so",
         {700, 139, 371, 490},
         QSize(1250, 700),
         QSize(720, 450),
         {QRect(0, 0, 1366, 768)},
         {0, 68, 737, 700}},
        {"where it hides least, shrunk to a screen smaller than it",
         {100, 100, 400, 500},
         QSize(2400, 1200),
         QSize(2000, 1000),
         fullHd,
         {0, 0, 1920, 1080}},
    };
    for (const Row& row : rows) {
        const QRect placed = besideWindow(row.anchor, row.preferred, row.minimum, row.screens);
        EXPECT_EQ(shown(placed), shown(row.placed)) << row.name;
        // Holds for every row whatever the table expects: the result must lie wholly within a
        // single screen, so a window spread over two adjoining screens would fail.
        const bool onAScreen =
            std::any_of(row.screens.begin(), row.screens.end(),
                        [&placed](const QRect& screen) { return screen.contains(placed); });
        EXPECT_TRUE(onAScreen) << row.name;
    }
}

}  // namespace
}  // namespace plimsa
