/*
 * Drives a TUpDown with simulated mouse clicks in a shown window and checks that its position, the
 * arrows it reports and the keyboard focus agree. SetUp connects the clicked signal to a list, the
 * helpers click one arrow, and the tests compare that list with the position afterwards. The list
 * gathers reports for the whole life of the fixture, so a test that runs several cases empties it
 * between them.
 */
#include "platform/updown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <vector>

namespace plimsa {
namespace {

// A spinner beside an edit field in a shown window, recording what it reports.
class Spinner : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(200, 60);
        field->setGeometry(10, 10, 120, 21);
        spinner->setGeometry(130, 10, 16, 21);
        QObject::connect(spinner, &TUpDown::clicked, &window,
                         [this](TUDBtnType button) { reported.push_back(button); });
        window.show();
        // A fatal failure here makes GoogleTest skip the test body, so no click goes to a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void click(TUDBtnType arrow) {
        QTest::mouseClick(arrow == btNext ? spinner->upButton() : spinner->downButton(),
                          Qt::LeftButton);
    }
    void up() { click(btNext); }
    void down() { click(btPrev); }

    QWidget window;
    // window deletes both children; it is declared before them because their initialisers take its
    // address.
    QLineEdit* field = new QLineEdit(&window);
    TUpDown* spinner = new TUpDown(&window);
    std::vector<TUDBtnType> reported;
};

using Reports = std::vector<TUDBtnType>;

TEST_F(Spinner, StartsInTheMiddleWithTheArrowsFillingItTopAndBottom) {
    EXPECT_EQ(spinner->position(), 5000);
    EXPECT_EQ(spinner->min(), 0);
    EXPECT_EQ(spinner->max(), 10000);
    EXPECT_EQ(spinner->upButton()->arrowType(), Qt::UpArrow);
    EXPECT_EQ(spinner->downButton()->arrowType(), Qt::DownArrow);
    // The height of 21 is odd: the upper arrow gets 10 pixels and the lower one 11, which leaves
    // no gap between them.
    EXPECT_EQ(spinner->upButton()->geometry(), QRect(0, 0, 16, 10));
    EXPECT_EQ(spinner->downButton()->geometry(), QRect(0, 10, 16, 11));
}

TEST_F(Spinner, EachClickMovesThePositionAndReportsItsArrow) {
    up();
    up();
    down();
    EXPECT_EQ(reported, Reports({btNext, btNext, btPrev}));
    EXPECT_EQ(spinner->position(), 5001);
}

TEST_F(Spinner, AtAnEndThatArrowReportsNothingUntilTheOtherIsUsed) {
    struct End {
        const char* name;
        int start;
        TUDBtnType toward;
        TUDBtnType back;
        int end;
    };
    // Each start is one step short of its end. From 9999 the first click reaches 10000 and is
    // reported; the next two neither move the position nor report.
    const End ends[] = {
        {"top", 9999, btNext, btPrev, 10000},
        {"bottom", 1, btPrev, btNext, 0},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.name);
        reported.clear();
        spinner->setPosition(end.start);
        click(end.toward);
        click(end.toward);
        click(end.toward);
        EXPECT_EQ(reported, Reports{end.toward});
        EXPECT_EQ(spinner->position(), end.end);

        // Stepping back to 9999 makes room, so the next click toward the end counts again. The
        // list still holds the first step, hence three entries.
        click(end.back);
        click(end.toward);
        EXPECT_EQ(reported, Reports({end.toward, end.back, end.toward}));
        EXPECT_EQ(spinner->position(), end.end);
    }
}

TEST_F(Spinner, APositionSetFromOutsideIsKeptInRangeAndReportsNothing) {
    spinner->setPosition(20000);
    EXPECT_EQ(spinner->position(), 10000);
    spinner->setPosition(-3);
    EXPECT_EQ(spinner->position(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(Spinner, HoldingAnArrowRepeatsOneStepAtATime) {
    QToolButton* arrow = spinner->downButton();
    arrow->setAutoRepeatDelay(20);
    arrow->setAutoRepeatInterval(10);
    QTest::mousePress(arrow, Qt::LeftButton);
    EXPECT_EQ(reported, Reports{btPrev}) << "the press itself is the first step";
    EXPECT_TRUE(QTest::qWaitFor([this] { return reported.size() >= 4; }, 2000));
    // Timing decides how many repeats arrive, so the count is taken here and the rest is checked
    // against it: four steps leave the position at 4996.
    const std::size_t steps = reported.size();
    QTest::mouseRelease(arrow, Qt::LeftButton);
    EXPECT_EQ(reported, Reports(steps, btPrev)) << "the release is no step";
    EXPECT_EQ(spinner->position(), 5000 - static_cast<int>(steps));
    // At an interval of 10 ms, this wait would let several more steps through if the repeat were
    // still running.
    QTest::qWait(50);
    EXPECT_EQ(reported.size(), steps) << "the release stops it";
}

TEST_F(Spinner, IsNoTabStopAndAClickLeavesTheFocusInTheField) {
    // A widget has the keyboard focus only while its window is the active one, so the window is
    // activated first.
    QApplication::setActiveWindow(&window);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return field->hasFocus(); }));
    up();
    down();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(reported.size(), 2U);
    for (const QWidget* part :
         {static_cast<QWidget*>(spinner), static_cast<QWidget*>(spinner->upButton()),
          static_cast<QWidget*>(spinner->downButton())}) {
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus);
    }
}

}  // namespace
}  // namespace plimsa
