/*
 * Checks how a window laid out at 96 pixels per inch is enlarged, from the integer rounding up to
 * whole widget trees, and the screen queries that go with it. The rounding table comes first
 * because the expected rectangles further down follow the same rule. The scaling and label tests
 * each build a SmallWindow of their own, since scaling changes it in place, and compare its
 * geometry and fonts with figures worked out beforehand. The screen tests replace the primary
 * screen by a made-up one, a setting outside the test object that has to be cleared again at the
 * end.
 */
#include "platform/scaling.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <climits>
#include <vector>

#include "platform/screen.h"

namespace plimsa {
namespace {

// The quotient is a * b / c rounded once, from the exact product: 371 * 125 / 100 is 463.75 and
// gives 464. A zero divisor and a result beyond int both give -1, which is also an ordinary result
// (-4 * 1 / 3), so a caller cannot tell them apart by the value.
TEST(MulDiv, RoundsTheExactQuotientHalvesAwayFromZero) {
    struct Row {
        const char* name;
        int a, b, c;
        int expected;
    };
    // The large rows need a product wider than 32 bits: 2000000000 * 3 is 6000000000 before the
    // division brings it back into range. INT_MIN * -1 misses the range by one.
    const Row rows[] = {
        {"exact", 490, 150, 100, 735},
        {"rounds down below a half", 371, 3, 4, 278},    // 278.25
        {"rounds up above a half", 371, 125, 100, 464},  // 463.75
        {"positive half goes up", 206, 125, 100, 258},   // 257.5
        {"negative half goes down", -206, 125, 100, -258},
        {"negative divisor half", 1, 1, -2, -1},
        {"both negative half", -1, 1, -2, 1},
        {"negative below a half", -5, 1, 3, -2},  // -1.67
        {"negative above a half", -4, 1, 3, -1},  // -1.33
        {"zero numerator", 0, 125, 100, 0},
        {"zero divisor", 5, 5, 0, -1},
        {"zero divisor and numerator", 0, 0, 0, -1},
        {"product beyond 32 bits", 2000000000, 3, 4, 1500000000},
        {"largest values", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"smallest values", INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {"quotient too big", INT_MAX, 2, 1, -1},
        {"quotient too small", INT_MIN, -1, 1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.expected);
    }
}

// A small window as a layout file gives it at 96 pixels per inch: a group box with a radio
// button and a control one level further in, a label that sizes itself and one that does not,
// an edit field, a button, and controls with fonts of their own.
struct SmallWindow {
    SmallWindow() {
        QFont windowFont;
        windowFont.setPointSize(8);
        // The children exist already, as member initialisers run before this body; those without a
        // size of their own take 8 points from here.
        window.setFont(windowFont);
        window.resize(371, 490);

        box->setGeometry(16, 300, 185, 105);
        QFont boxFont = box->font();
        boxFont.setBold(true);
        boxFont.setPointSize(9);
        // The radio button sets no font and so takes bold 9 points from the box, not the window's
        // 8.
        box->setFont(boxFont);
        radio->setGeometry(8, 18, 113, 17);
        frame->setGeometry(120, 40, 50, 50);
        nested->setGeometry(5, 5, 33, 21);

        button->setGeometry(206, 168, 121, 24);
        label->setGeometry(16, 60, 37, 13);
        fixedLabel->setGeometry(16, 100, 200, 40);
        // A dynamic property, since QLabel has none of this name; it keeps the label's given size
        // when labels are fitted to their text.
        fixedLabel->setProperty("autoSize", false);
        edit->setGeometry(98, 56, 121, 21);
        // Only the weight is the field's own: its size still comes from the window.
        QFont bold;
        bold.setBold(true);
        edit->setFont(bold);
        QFont title("Arial");
        // Set in pixels, so pointSize() is -1 for this font and the tests compare pixelSize().
        title.setPixelSize(30);
        titleLabel->setFont(title);
        titleLabel->setGeometry(42, 18, 282, 35);
    }

    // Declared first because the initialisers below use its address; box and frame likewise come
    // before their children. Each control belongs to its Qt parent and is deleted with it, so the
    // plain pointers need no delete.
    QWidget window;
    QGroupBox* box = new QGroupBox("Payment", &window);
    QRadioButton* radio = new QRadioButton("Weekly", box);
    QFrame* frame = new QFrame(box);
    QPushButton* nested = new QPushButton("x", frame);
    QPushButton* button = new QPushButton("Calculate", &window);
    QLabel* label = new QLabel("Amount", &window);
    QLabel* fixedLabel = new QLabel("Interest", &window);
    QLineEdit* edit = new QLineEdit(&window);
    QLabel* titleLabel = new QLabel("Plimsa", &window);
};

// Edges are scaled and rounded, and the size is the difference between them. At 125 the nested
// button runs from 5 to 38: 6.25 gives 6, 47.5 gives 48, so it is 42 wide, where scaling its width
// of 33 alone would give 41. Positions are relative to the parent at every level.
TEST(ScaleBy, EveryControlThroughAllContainersTakesItsScaledEdgesAndFonts) {
    struct Scale {
        int m;
        QSize client;
        QRect button;
        QRect box;
        QRect radio;
        QRect nested;
        QRect fixedLabel;
        QPoint label;
        QRect editEdges;  // before the field takes its height from its font
        int windowPoints;
        int boxPoints;
        int titlePixels;
    };
    // The title's 39 and 47 are not 30 pixels scaled directly, which would be 38 and 45. They
    // agree with a size taken through whole points at 96 per inch: 22.5 becomes 23, times 1.25 is
    // 28.75 and becomes 29, and 29 * 96 / 72 is 38.67.
    const Scale scales[] = {
        {125,
         {464, 613},
         {258, 210, 151, 30},
         {20, 375, 231, 131},
         {10, 23, 141, 21},
         {6, 6, 42, 27},
         {20, 125, 250, 50},
         {20, 75},
         {123, 70, 151, 26},
         10,
         11,
         39},
        {150,
         {557, 735},
         {309, 252, 182, 36},
         {24, 450, 278, 158},
         {12, 27, 170, 26},
         {8, 8, 49, 31},
         {24, 150, 300, 60},
         {24, 90},
         {147, 84, 182, 32},
         12,
         14,
         47},
    };
    for (const Scale& scale : scales) {
        SCOPED_TRACE(scale.m);
        // A new window for each scale, or the second would be applied on top of the first.
        SmallWindow w;
        scaleBy(&w.window, scale.m, 100);

        EXPECT_EQ(w.window.size(), scale.client);
        EXPECT_EQ(w.button->geometry(), scale.button);
        EXPECT_EQ(w.box->geometry(), scale.box);
        EXPECT_EQ(w.radio->geometry(), scale.radio);
        EXPECT_EQ(w.nested->geometry(), scale.nested);
        EXPECT_EQ(w.fixedLabel->geometry(), scale.fixedLabel);

        // The label fits its text in the new font, from its scaled top-left corner.
        EXPECT_EQ(w.label->pos(), scale.label);
        EXPECT_EQ(w.label->size(), w.label->sizeHint());
        EXPECT_NE(w.label->size(), QSize(37, 13));

        // The field keeps its scaled left, top and width and takes its height from its font.
        EXPECT_EQ(w.edit->pos(), scale.editEdges.topLeft());
        EXPECT_EQ(w.edit->width(), scale.editEdges.width());
        EXPECT_EQ(w.edit->height(), w.edit->sizeHint().height());
        // Shows that the field's own height differs from the scaled one, so the check above cannot
        // pass by coincidence.
        EXPECT_NE(w.edit->height(), scale.editEdges.height());

        EXPECT_EQ(w.window.font().pointSize(), scale.windowPoints);
        EXPECT_EQ(w.button->font().pointSize(), scale.windowPoints);
        // The field inherits its size from the window. Scaling it again after the window would
        // turn 8 into 10 and then 12.5, rounded to 13.
        EXPECT_EQ(w.edit->font().pointSize(), scale.windowPoints) << "scaled once, not twice";
        EXPECT_TRUE(w.edit->font().bold());
        EXPECT_EQ(w.box->font().pointSize(), scale.boxPoints);
        EXPECT_EQ(w.radio->font().pointSize(), scale.boxPoints) << "follows its group box";
        EXPECT_EQ(w.titleLabel->font().pixelSize(), scale.titlePixels);
        EXPECT_EQ(w.titleLabel->font().family(), "Arial");
    }
}

// Qt clamps a resize to the widget's limits, so a fixed 371 x 490 would block 464 x 613 unless the
// limits grow as well. Limits that were set are scaled (400 to 500, 300 to 375); unset ones must
// stay at 0 and QWIDGETSIZE_MAX.
TEST(ScaleBy, TheClientSizeIsReachedWhateverLimitsTheWindowHas) {
    struct Kind {
        const char* name;
        void (*limit)(QWidget&);
        QSize minimum;
        QSize maximum;
    };
    const Kind kinds[] = {
        {"fixed size", [](QWidget& w) { w.setFixedSize(371, 490); }, {464, 613}, {464, 613}},
        {"maximum size", [](QWidget& w) { w.setMaximumSize(400, 500); }, {0, 0}, {500, 625}},
        {"minimum size",
         [](QWidget& w) { w.setMinimumSize(300, 400); },
         {375, 500},
         {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        SmallWindow w;
        kind.limit(w.window);
        scaleBy(&w.window, 125, 100);
        EXPECT_EQ(w.window.size(), QSize(464, 613));
        EXPECT_EQ(w.window.minimumSize(), kind.minimum);
        EXPECT_EQ(w.window.maximumSize(), kind.maximum);
    }
}

TEST(ScaleBy, AVisibleWindowIsHiddenWhileItChangesAndKeepsItsPosition) {
    SmallWindow w;
    w.window.move(120, 90);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    // Read only once the window is exposed, since the window system may have placed it elsewhere
    // than asked.
    const QPoint position = w.window.pos();

    // The sizes the window has when it is hidden and when it is shown again.
    struct Watch : QObject {
        std::vector<std::pair<QEvent::Type, QSize>> seen;
        // Notes the size at the moment of each event; returning false lets the event go on to the
        // window. The cast holds because the filter is installed on a widget only.
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Hide || event->type() == QEvent::Show) {
                seen.emplace_back(event->type(), static_cast<QWidget*>(object)->size());
            }
            return false;
        }
    } watch;
    w.window.installEventFilter(&watch);
    scaleBy(&w.window, 150, 100);
    w.window.removeEventFilter(&watch);

    // Exactly one Hide at the old size and one Show at the new: no step in between is seen on the
    // screen.
    const std::vector<std::pair<QEvent::Type, QSize>> expected = {{QEvent::Hide, QSize(371, 490)},
                                                                  {QEvent::Show, QSize(557, 735)}};
    EXPECT_EQ(watch.seen, expected);
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.window.pos(), position);
}

TEST(ScaleBy, AHiddenWindowStaysHidden) {
    SmallWindow w;
    w.window.move(120, 90);
    scaleBy(&w.window, 125, 100);
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(w.window.pos(), QPoint(120, 90));
}

TEST(ScaleBy, TheSameScaleChangesNothing) {
    SmallWindow w;
    struct State {
        QRect geometry;
        QFont font;
        bool operator==(const State&) const = default;
    };
    // findChildren searches all levels, so the button inside the frame is included. The order
    // stays the same as long as no control is added or removed, which lets the two lists be
    // compared item by item.
    const auto snapshot = [&w] {
        std::vector<State> states{{w.window.geometry(), w.window.font()}};
        for (const QWidget* child : w.window.findChildren<QWidget*>()) {
            states.push_back({child->geometry(), child->font()});
        }
        return states;
    };
    const std::vector<State> before = snapshot();
    scaleBy(&w.window, 100, 100);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(w.label->size(), QSize(37, 13)) << "not even a label re-sizes itself";
}

TEST(AutoSizeLabels, LabelsFitTheirTextUnlessToldNotTo) {
    SmallWindow w;
    auto* wrapped = new QLabel("A credit line long enough to need a second line", &w.window);
    wrapped->setWordWrap(true);
    // Ten pixels is too low for the text on purpose: a wrapped label keeps its width of 151 and
    // only its height follows the text.
    wrapped->setGeometry(91, 52, 151, 10);

    autoSizeLabels(&w.window);

    EXPECT_EQ(w.label->geometry(), QRect(QPoint(16, 60), w.label->sizeHint()));
    EXPECT_EQ(w.fixedLabel->geometry(), QRect(16, 100, 200, 40));
    EXPECT_EQ(wrapped->geometry(), QRect(91, 52, 151, wrapped->heightForWidth(151)));
    EXPECT_GT(wrapped->height(), w.label->height()) << "two lines";
    EXPECT_EQ(w.edit->geometry(), QRect(98, 56, 121, 21)) << "labels only";
}

TEST(PrimaryScreen, AScreenFixedForTestingWinsUntilItIsCleared) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(primaryScreenSize(), screen->geometry().size());
    EXPECT_EQ(primaryScreenPixelRatio(), screen->devicePixelRatio());
    // Size and pixel ratio are given together here; a ratio of 2 counts as the toolkit scaling the
    // display. The pixel variant further down replaces this screen without clearing it first, and
    // then the toolkit does not scale.
    setPrimaryScreenForTesting(ScreenForTesting{QSize(1920, 1080), 2.0});
    EXPECT_EQ(primaryScreenSize(), QSize(1920, 1080));
    EXPECT_TRUE(toolkitScalesTheDisplay());
    setPrimaryScreenPixelsForTesting(QSize(2560, 1440));
    EXPECT_EQ(primaryScreenSize(), QSize(2560, 1440));
    EXPECT_FALSE(toolkitScalesTheDisplay());
    // Clears the made-up screen for the tests that run later in the same process, and shows that
    // the real size is back.
    setPrimaryScreenPixelsForTesting(std::nullopt);
    EXPECT_EQ(primaryScreenSize(), screen->geometry().size());
}

// Half the difference, cut towards zero: (1366 - 377) / 2 is 494.5 and gives 494, (800 - 1001) / 2
// is -100.5 and gives -100, not -101. A window larger than the screen keeps its negative position.
TEST(PrimaryScreen, CentringDividesWithTruncationAndDoesNotClamp) {
    EXPECT_EQ(centredPosition({1366, 768}, {377, 519}), QPoint(494, 124));
    EXPECT_EQ(centredPosition({800, 600}, {1001, 700}), QPoint(-100, -50));
}

}  // namespace
}  // namespace plimsa
