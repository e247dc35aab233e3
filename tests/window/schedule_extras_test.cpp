// The schedule window's extra payments, typed into its real fields: the schedule, its table, the
// chart and the savings line follow each key; a faulty entry is named and changes nothing; an
// extra that pays nothing says so beside it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/mainform.h"
#include "calc/messages.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_text.h"
#include "schedule/schedule_window.h"
#include "tests/support/schedule_opening.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

// $100,000 at 6 % over 30 years, monthly: 359 payments of $599.55, then $600.00; interest
// $115,838.45 in all.
class ScheduleExtrasTest : public test_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = std::make_unique<TForm1>(settings);
        ASSERT_NO_FATAL_FAILURE(
            test_support::calculateAndOpenTheSchedule(*form, QStringLiteral("100000")));
        QApplication::setActiveWindow(window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        ASSERT_EQ(model().rowCount(), 360);
    }
    void TearDown() override {
        form.reset();
        WindowTest::TearDown();
    }

    ScheduleWindow* window() const { return form->findChild<ScheduleOpener*>()->window(); }
    const ScheduleModel& model() const { return window()->model(); }
    template <typename Control>
    Control* control(const char* name) const {
        return window()->findChild<Control*>(QLatin1String(name));
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QString savingsLine() const { return control<QLabel>("savings")->text(); }
    QString problem() const {
        const auto* label = control<QLabel>("extrasproblem");
        return label->isVisible() ? label->text() : QString();
    }
    QTableWidget* lumpSums() const { return control<QTableWidget>("lumpsumtable"); }

    void showExtras() {
        QTest::mouseClick(control<QPushButton>("extrasbutton"), Qt::LeftButton);
        ASSERT_TRUE(field("everypaymented")->isVisible());
    }

    // Replaces the text as a user does: selects it, deletes it, types the new one key by key.
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // A new lump sum with Add; its place typed into the cell Add opens, then its amount.
    void addLumpSum(const QString& at, const QString& amount) {
        QTest::mouseClick(control<QPushButton>("addlumpbutton"), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), at);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const int row = lumpSums()->rowCount() - 1;
        lumpSums()->setCurrentCell(row, 1);
        lumpSums()->editItem(lumpSums()->item(row, 1));
        QTest::keyClicks(QApplication::focusWidget(), amount);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QString lumpSumNote(int row) const { return lumpSums()->item(row, 2)->text(); }

    std::vector<QStringList> allRows() const {
        std::vector<QStringList> rows;
        for (int row = 0; row < model().rowCount(); ++row) {
            rows.push_back(model().rowTexts(row));
        }
        return rows;
    }

    std::unique_ptr<TForm1> form;
};

const QStringList kHeaders{"No.", "Payment", "Interest", "Principal", "Balance"};
const QStringList kHeadersWithExtra{"No.", "Payment", "Extra", "Interest", "Principal", "Balance"};

TEST_F(ScheduleExtrasTest,
       TypingAnExtraAddsTheColumnTheSavingsAndTheChartsLineClearingItTakesThem) {
    auto* chart = control<ScheduleChart>("schedulechart");
    EXPECT_EQ(savingsLine(), "");
    EXPECT_EQ(chart->paymentsWithoutExtras(), 0U);
    showExtras();

    // Each key counts: after "2" the schedule already carries $2 with every payment.
    type(field("everypaymented"), "2");
    EXPECT_EQ(model().headers(), kHeadersWithExtra);
    EXPECT_EQ(model().rowTexts(0).at(2), "$2.00");
    QTest::keyClicks(field("everypaymented"), "00");
    EXPECT_EQ(model().rowTexts(0),
              QStringList({"1", "$799.55", "$200.00", "$500.00", "$299.55", "$99,700.45"}));
    const int payments = model().rowCount();
    EXPECT_LT(payments, 360);

    // The savings line's interest is what the schedule without extras paid beyond this one.
    const Cents interest = window()->outcome().schedule->totals.interest;
    EXPECT_TRUE(savingsLine().startsWith("Paying extra saves " +
                                         currencyText(11583845 - interest, settings) + " interest"))
        << savingsLine().toStdString();
    EXPECT_EQ(chart->paymentsWithoutExtras(), 360U);
    EXPECT_EQ(chart->lastPayment(), static_cast<std::size_t>(payments));
    EXPECT_TRUE(chart->textAlternative().endsWith(
        " Without the extra payments the loan would take 360 payments."))
        << chart->textAlternative().toStdString();
    // Both balances start at the amount; the one without extras lies above later on.
    EXPECT_EQ(*chart->placeWithoutExtras(0), chart->placeOf(ProgressLine::Balance, 0));
    EXPECT_LT(chart->placeWithoutExtras(120)->y(),
              chart->placeOf(ProgressLine::Balance, 120).y() - 10);

    // The savings line comes before the fields in the Tab order, and copies from the keyboard.
    QTest::keyClick(field("everypaymented"), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), control<QLabel>("savings"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), savingsLine());

    type(field("everypaymented"), "");
    EXPECT_EQ(model().headers(), kHeaders);
    EXPECT_EQ(model().rowCount(), 360);
    EXPECT_EQ(savingsLine(), "");
    EXPECT_EQ(chart->paymentsWithoutExtras(), 0U);
}

// Each faulty entry is named below the savings line as the engine words it, and the schedule
// stays as the last sound plan made it; the entry put right takes the message away.
TEST_F(ScheduleExtrasTest, AFaultyEntryIsNamedAndChangesNothing) {
    struct Row {
        const char* name;
        const char* field;
        const char* text;
        std::string message;
    };
    const Row rows[] = {
        {"an amount that is no number", "everypaymented", "abc",
         "'' is not a valid floating point value."},
        {"a negative amount", "everyyeared", "-5", messages::kExtraNegative.text},
        {"payment number 0", "everypaymentfromed", "0",
         withArguments(messages::kExtraPaymentNumber, {"0"})},
        {"a payment number above 100,000", "everypaymentfromed", "100001",
         withArguments(messages::kExtraPaymentNumber, {"100001"})},
        {"payment 13 of a year of 12", "everyyearated", "13",
         withArguments(messages::kExtraYearlyAt, {"12"})},
    };
    showExtras();
    type(field("everypaymented"), "100");
    type(field("everyyeared"), "1000");
    ASSERT_EQ(problem(), "");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLineEdit* edit = field(row.field);
        const QString before = edit->text();
        // Up to the last key, each key may change the schedule; the last one is the fault.
        const QString text = QString::fromLatin1(row.text);
        type(edit, text.chopped(1));
        const std::vector<QStringList> sound = allRows();
        const QString soundSavings = savingsLine();
        QTest::keyClicks(edit, text.right(1));
        EXPECT_EQ(problem(), QString::fromStdString(row.message));
        EXPECT_EQ(allRows(), sound);
        EXPECT_EQ(savingsLine(), soundSavings);
        type(edit, before);
        EXPECT_EQ(problem(), "");
    }
}

// A yearly extra at payment 40, of a weekly loan's 52, does not fit the monthly loan calculated
// next: the window shows that loan's schedule without extras, and says why.
TEST_F(ScheduleExtrasTest, APlanThatDoesNotFitTheNextLoanLeavesItsScheduleWithoutExtras) {
    const Ui::TForm1& ui = form->controls();
    ui.weeklyrb->setChecked(true);
    ui.calcbutton->click();
    ASSERT_GT(model().rowCount(), 1000);
    showExtras();
    type(field("everyyeared"), "1000");
    type(field("everyyearated"), "40");
    ASSERT_EQ(problem(), "");
    ASSERT_EQ(model().headers(), kHeadersWithExtra);

    ui.monthlyrb->setChecked(true);
    ui.calcbutton->click();
    ASSERT_TRUE(window()->outcome().schedule.has_value());
    EXPECT_EQ(model().rowCount(), 360);
    EXPECT_EQ(model().headers(), kHeaders);
    EXPECT_EQ(problem().toStdString(), withArguments(messages::kExtraYearlyAt, {"12"}));
}

// A lump sum as a user types it: a date that is no real date is named, a real one in a
// schedule without dates pays nothing, and one past the loan's end pays nothing either; each
// says so in its row, while one the loan reaches has no note.
TEST_F(ScheduleExtrasTest, ALumpSumThatPaysNothingSaysWhyInItsRow) {
    showExtras();
    addLumpSum("12", "5000");
    EXPECT_EQ(model().headers(), kHeadersWithExtra);
    EXPECT_EQ(model().rowTexts(11).at(2), "$5,000.00");
    EXPECT_EQ(lumpSumNote(0), "");

    addLumpSum("400", "1000");
    EXPECT_EQ(lumpSumNote(1), QString(messages::kExtraNeverReachedLumpSum.text).arg(400));
    EXPECT_EQ(lumpSums()->item(1, 2)->toolTip(), lumpSumNote(1));

    const std::vector<QStringList> sound = allRows();
    addLumpSum("2030-02-30", "1000");
    EXPECT_FALSE(problem().isEmpty());
    EXPECT_EQ(allRows(), sound);

    lumpSums()->item(2, 0)->setText(dateText(CivilDate{2030, 2, 28}));
    EXPECT_EQ(problem(), "");
    EXPECT_EQ(lumpSumNote(2),
              QString(messages::kExtraLumpSumUndated.text).arg(dateText(CivilDate{2030, 2, 28})));

    // Remove takes the selected rows away, and their extras with them.
    lumpSums()->selectRow(0);
    QTest::mouseClick(control<QPushButton>("removelumpbutton"), Qt::LeftButton);
    EXPECT_EQ(lumpSums()->rowCount(), 2);
    EXPECT_EQ(model().rowTexts(11).at(2), "$0.00");
}

TEST_F(ScheduleExtrasTest, AnExtraFromAPaymentPastTheEndSaysSoBesideIt) {
    showExtras();
    type(field("everypaymented"), "50");
    type(field("everypaymentfromed"), "361");
    EXPECT_EQ(control<QLabel>("everypaymentnote")->text(),
              QString(messages::kExtraNeverReachedEveryPayment.text).arg(361));
    EXPECT_EQ(field("everypaymented")->accessibleDescription(),
              control<QLabel>("everypaymentnote")->text());
    // The last payment clears the loan by itself: nothing is left for an extra with it.
    type(field("everypaymentfromed"), "360");
    EXPECT_EQ(control<QLabel>("everypaymentnote")->text(),
              QString(messages::kExtraNeverReachedEveryPayment.text).arg(360));
    type(field("everypaymentfromed"), "359");
    EXPECT_EQ(control<QLabel>("everypaymentnote")->text(), "");
}

// $5,000 at the last payment of each year: a shorter term keeps the payment; a lower payment
// lowers it after each yearly extra, so that the extras take longer to clear the loan.
TEST_F(ScheduleExtrasTest, LowerThePaymentLowersThePaymentAfterEachYearlyExtra) {
    showExtras();
    type(field("everyyeared"), "5000");
    const int shortened = model().rowCount();
    EXPECT_LT(shortened, 360);
    EXPECT_EQ(model().rowTexts(11).at(2), "$5,000.00");
    EXPECT_EQ(model().rowTexts(12).at(1), "$599.55");

    QTest::mouseClick(control<QRadioButton>("lowerrb"), Qt::LeftButton, {},
                      QPoint(8, control<QRadioButton>("lowerrb")->height() / 2));
    ASSERT_TRUE(control<QRadioButton>("lowerrb")->isChecked());
    EXPECT_GT(model().rowCount(), shortened);
    EXPECT_LE(model().rowCount(), 360);
    EXPECT_EQ(model().rowTexts(11).at(2), "$5,000.00");
    const Schedule& lowered = *window()->outcome().schedule;
    EXPECT_LT(lowered.rows.at(12).amounts.paid, 59955);
    EXPECT_EQ(model().rowTexts(12).at(1), currencyText(lowered.rows.at(12).amounts.paid, settings));
    EXPECT_LT(lowered.rows.at(24).amounts.paid, lowered.rows.at(12).amounts.paid);
}

// Hidden at first; its button, or Alt+X, shows and hides the fields, while the savings line
// stays in view.
TEST_F(ScheduleExtrasTest, TheFieldsShowAndHideWhileTheSavingsLineStays) {
    auto* button = control<QPushButton>("extrasbutton");
    EXPECT_FALSE(field("everypaymented")->isVisible());
    EXPECT_FALSE(window()->extraPaymentsShown());
    QTest::keyClick(window(), Qt::Key_X, Qt::AltModifier);
    // The access key clicks the button as the mouse would, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return field("everypaymented")->isVisible(); }));
    EXPECT_TRUE(lumpSums()->isVisible());
    type(field("everypaymented"), "100");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(field("everypaymented")->isVisible());
    EXPECT_TRUE(control<QLabel>("savings")->isVisible());
    EXPECT_FALSE(savingsLine().isEmpty());
    // Hidden, the plan still holds.
    EXPECT_EQ(model().headers(), kHeadersWithExtra);
}

// Every field and the list are named for a screen reader, and the Tab key visits them in the
// order they are read: the fields, the list and its buttons, the choice.
TEST_F(ScheduleExtrasTest, EveryPartHasANameAndTabVisitsThemInScreenOrder) {
    showExtras();
    const char* const order[] = {"extrasbutton",  "everypaymented", "everypaymentfromed",
                                 "everyyeared",   "everyyearated",  "lumpsumtable",
                                 "addlumpbutton", "shortenrb",      "copybutton"};
    // Remove is off until a row is selected, and the choice is one stop.
    control<QWidget>(order[0])->setFocus();
    for (std::size_t step = 1; step < std::size(order); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[step]);
        EXPECT_FALSE(QApplication::focusWidget()->accessibleName().isEmpty() &&
                     qobject_cast<QAbstractButton*>(QApplication::focusWidget()) == nullptr)
            << order[step];
    }
}

}  // namespace
}  // namespace plimsa
