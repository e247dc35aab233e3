// The schedule window's layout: its figures show whole at its designed size, also on a
// 1366 x 768 screen with the plan open; what is typed or pasted into the plan never sizes the
// window; screen readers read the savings sentence whole, find one object with the focus and
// read the parts in the order they stand on the screen.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/mainform.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_table.h"
#include "schedule/schedule_window.h"
#include "tests/support/schedule_opening.h"
#include "tests/support/window_fixture.h"
#include "tests/window/schedule_layout_faults.h"

namespace plimsa {
namespace {

using test_support::scheduleLayoutFaults;

// $100,000 at 6 % over 30 years, its schedule open with the plan shown.
class ScheduleLayoutTest : public test_support::WindowTest {
  protected:
    void TearDown() override {
        form.reset();
        WindowTest::TearDown();
    }

    void open() {
        form = std::make_unique<TForm1>(settings);
        ASSERT_NO_FATAL_FAILURE(
            test_support::calculateAndOpenTheSchedule(*form, QStringLiteral("100000")));
        window()->showExtraPayments(true);
        window()->showLoanChanges(true);
    }

    // Four lines in the chart, a date column and an Extra column whose largest value stands
    // far from either end of the table; a rate change marked on the chart, and fees.
    void fillThePlan() const {
        LoanChangesText changes;
        changes.rateChanges = {{"61", "7.5"}, {"2040-01-31", "8.25"}};
        changes.startFee = "1000";
        changes.paymentFee = "5";
        window()->setLoanChangesText(changes);
        ExtraPaymentsText extras;
        extras.everyPayment = "200";
        extras.lumpSums = {{"12", "1050"}, {"24", "50000"}};
        window()->setExtraPaymentsText(extras);
        window()->setFirstPaymentDate(CivilDate{2027, 1, 31});
        ASSERT_TRUE(window()->outcome().schedule && window()->outcome().schedule->extras);
        ASSERT_TRUE(window()->outcome().schedule->rateChanges &&
                    window()->outcome().schedule->cost);
    }

    // The lump sums' three columns stand whole in the list's width, a bad entry's reason in its
    // row (and whole in its tooltip): the list never scrolls sideways.
    void expectTheLumpSumsWhole() const {
        ExtraPaymentsText extras;
        extras.lumpSums = {{"12", "1050"}, {"24", "12abc"}};
        window()->setExtraPaymentsText(extras);
        QCoreApplication::processEvents();
        const auto* lumpSums = control<QTableWidget>("lumpsumtable");
        EXPECT_LE(lumpSums->horizontalHeader()->length(), lumpSums->viewport()->width());
        const QTableWidgetItem* note = lumpSums->item(1, 2);
        ASSERT_NE(note, nullptr);
        EXPECT_FALSE(note->text().isEmpty());
        EXPECT_EQ(note->toolTip(), note->text());
    }

    ScheduleWindow* window() const { return form->findChild<ScheduleOpener*>()->window(); }
    template <typename Control>
    Control* control(const char* name) const {
        return window()->findChild<Control*>(QLatin1String(name));
    }

    std::unique_ptr<TForm1> form;
};

// At its designed size, on a large screen and as large as a 1366 x 768 screen lets it be.
TEST_F(ScheduleLayoutTest, TheFiguresShowWholeAtTheDesignedSizeWithThePlanOpen) {
    for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(screen.width());
        setPrimaryScreenPixelsForTesting(screen);
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(fillThePlan());
        window()->resize(window()->sizeHint().boundedTo(screen));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(scheduleLayoutFaults(*window()), QStringList());
        EXPECT_TRUE(control<QWidget>("lumpsumtable")->isVisible()) << "the plan is open";
        EXPECT_TRUE(control<QWidget>("ratechangetable")->isVisible()) << "the changes are open";
        EXPECT_LE(window()->width(), screen.width());
        EXPECT_LE(window()->height(), screen.height());
        expectTheLumpSumsWhole();
        form.reset();
    }
}

// As it opens beside the calculator on a 1920 x 1080 screen, where it is narrowed to the room
// on the calculator's right and the plan goes under the figures.
TEST_F(ScheduleLayoutTest, TheFiguresShowWholeAsTheWindowOpensBesideTheCalculator) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(fillThePlan());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(scheduleLayoutFaults(*window()), QStringList()) << window()->width();
    expectTheLumpSumsWhole();
}

// In the smallest window the chart's legend still shows whole and its years apart.
TEST_F(ScheduleLayoutTest, TheChartShowsWholeInTheSmallestWindow) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(fillThePlan());
    window()->resize(window()->minimumSizeHint());
    QCoreApplication::sendPostedEvents();
    const QStringList faults = scheduleLayoutFaults(*window());
    for (const QString& fault : faults) {
        EXPECT_FALSE(fault.startsWith(QStringLiteral("legend")) ||
                     fault.startsWith(QStringLiteral("year")))
            << fault.toStdString();
    }
}

// Typing a long text, pasting many lines into a field, or a list of lump sums as long as the
// list takes, leaves the window as large as it was, and no larger at its smallest.
TEST_F(ScheduleLayoutTest, LongTextsInThePlanDoNotGrowTheWindow) {
    ASSERT_NO_FATAL_FAILURE(open());
    const QSize size = window()->size();
    const QSize smallest = window()->minimumSizeHint();
    const auto expectTheSameSize = [&](const char* what) {
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(window()->size(), size) << what;
        EXPECT_LE(window()->minimumSizeHint().width(), smallest.width()) << what;
        EXPECT_LE(window()->minimumSizeHint().height(), smallest.height()) << what;
    };
    auto* everyPayment = control<QLineEdit>("everypaymented");
    everyPayment->setFocus();
    QTest::keyClicks(everyPayment, QString(240, QLatin1Char('9')));
    expectTheSameSize("240 digits typed");
    everyPayment->clear();
    QTest::keyClicks(everyPayment, QString(40, QLatin1Char('x')).repeated(6));
    expectTheSameSize("240 letters typed");

    QStringList lines;
    for (int line = 1; line <= 2001; ++line) {
        lines << QStringLiteral("%1 payment").arg(line);
    }
    everyPayment->clear();
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    QTest::keyClick(everyPayment, Qt::Key_V, Qt::ControlModifier);
    ASSERT_FALSE(everyPayment->text().isEmpty());
    expectTheSameSize("2,001 lines pasted");

    ExtraPaymentsText extras;
    for (int line = 1; line <= 2001; ++line) {
        extras.lumpSums.push_back({std::to_string(line), "lump sum " + std::to_string(line)});
    }
    window()->setExtraPaymentsText(extras);
    expectTheSameSize("2,001 lump sums");

    LoanChangesText changes;
    for (int line = 2; line <= 101; ++line) {
        changes.rateChanges.push_back({std::to_string(line), "rate " + std::to_string(line)});
    }
    changes.startFee = std::string(240, '9');
    window()->setLoanChangesText(changes);
    expectTheSameSize("100 rate changes");
}

// What a screen reader is told about a widget.
QString accessible(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(text) : QStringLiteral("<no interface>");
}

// The accessible objects under `face`, depth first in the order a screen reader reads them.
void walk(QAccessibleInterface* face, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(face);
    for (int index = 0; index < face->childCount(); ++index) {
        if (QAccessibleInterface* child = face->child(index); child != nullptr) {
            walk(child, visit);
        }
    }
}

// The sentence is the label's name and description, whatever it says, so that a screen reader
// reads it whole. (Qt tells the change only to a screen reader that is there, which the
// offscreen platform has none of.)
TEST_F(ScheduleLayoutTest, TheSavingsSentenceIsReadWhole) {
    ASSERT_NO_FATAL_FAILURE(open());
    auto* savings = control<QLabel>("savings");
    QString before;
    for (const char* amount : {"200", "300"}) {
        SCOPED_TRACE(amount);
        ExtraPaymentsText extras;
        extras.everyPayment = amount;
        window()->setExtraPaymentsText(extras);
        ASSERT_FALSE(savings->text().isEmpty());
        EXPECT_NE(savings->text(), before);
        EXPECT_EQ(accessible(savings, QAccessible::Name), savings->text());
        EXPECT_EQ(accessible(savings, QAccessible::Description), savings->text());
        before = savings->text();
    }
}

// Each new sentence is told to a screen reader as it comes. Qt tells changes only while a screen
// reader's bridge is active, which the offscreen platform never is: there this is skipped, and
// the real-screen check xvfb.savings_sentence_announced runs it on X with the bridge on, where
// PLIMSA_SCREEN_READER_BRIDGE makes a skip a failure.
TEST_F(ScheduleLayoutTest, EachNewSavingsSentenceIsToldToAScreenReader) {
    if (qEnvironmentVariableIsSet("PLIMSA_SCREEN_READER_BRIDGE")) {
        // The bridge finds the accessibility bus by messages of its own, answered in the loop.
        for (int wait = 0; wait < 100 && !QAccessible::isActive(); ++wait) {
            QTest::qWait(50);
        }
    }
    if (!QAccessible::isActive()) {
        if (qEnvironmentVariableIsSet("PLIMSA_SCREEN_READER_BRIDGE")) {
            FAIL() << "no screen reader's bridge is active on " << qPrintable(qApp->platformName());
        }
        GTEST_SKIP() << "no screen reader's bridge on " << qPrintable(qApp->platformName());
    }
    ASSERT_NO_FATAL_FAILURE(open());
    auto* savings = control<QLabel>("savings");
    static std::vector<std::pair<QAccessible::Event, QString>> told;
    told.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->object() != nullptr &&
            event->object()->objectName() == QLatin1String("savings")) {
            told.emplace_back(event->type(), event->accessibleInterface()->text(QAccessible::Name));
        }
    });
    for (const char* amount : {"200", "300"}) {
        SCOPED_TRACE(amount);
        told.clear();
        ExtraPaymentsText extras;
        extras.everyPayment = amount;
        window()->setExtraPaymentsText(extras);
        ASSERT_FALSE(savings->text().isEmpty());
        EXPECT_NE(std::find(told.begin(), told.end(),
                            std::make_pair(QAccessible::NameChanged, savings->text())),
                  told.end())
            << "the new sentence was not told";
    }
    QAccessible::installUpdateHandler(nullptr);
}

// One object has the focus at a time, and the table is read before the chart under it, by Tab
// and by a screen reader alike.
TEST_F(ScheduleLayoutTest, OneObjectHasTheFocusAndTheTableIsReadBeforeTheChart) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(fillThePlan());
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    auto* table = control<ScheduleTable>("scheduletable");
    auto* chart = control<ScheduleChart>("schedulechart");
    ASSERT_GT(chart->geometry().top(), table->geometry().top()) << "the chart is under the table";

    for (QWidget* focused : {static_cast<QWidget*>(table), static_cast<QWidget*>(chart),
                             static_cast<QWidget*>(control<QLabel>("savings")),
                             static_cast<QWidget*>(control<QLineEdit>("everypaymented"))}) {
        SCOPED_TRACE(focused->objectName().toStdString());
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus());
        // A table's cell is no object of its own: it counts as its table.
        QStringList withFocus;
        walk(QAccessible::queryAccessibleInterface(window()), [&](QAccessibleInterface* face) {
            if (!face->state().focused) {
                return;
            }
            QAccessibleInterface* owner = face;
            while (owner->object() == nullptr && owner->parent() != nullptr) {
                owner = owner->parent();
            }
            const QString name = owner->object() != nullptr ? owner->object()->objectName()
                                                            : owner->text(QAccessible::Name);
            if (!withFocus.contains(name)) {
                withFocus << name;
            }
        });
        EXPECT_EQ(withFocus, QStringList{focused->objectName()});
    }

    std::vector<QObject*> order;
    walk(QAccessible::queryAccessibleInterface(window()),
         [&order](QAccessibleInterface* face) { order.push_back(face->object()); });
    const auto tableAt = std::find(order.begin(), order.end(), table);
    const auto chartAt = std::find(order.begin(), order.end(), chart);
    ASSERT_NE(tableAt, order.end());
    ASSERT_NE(chartAt, order.end());
    EXPECT_LT(tableAt, chartAt) << "a screen reader reads the table first";
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_TRUE(chart->hasFocus()) << "Tab goes from the table to the chart";
}

}  // namespace
}  // namespace plimsa
