// The schedule window's rate changes and fees, typed into its real fields: the schedule, its
// summary and the chart follow each key; a faulty entry is named with its field and the schedule
// leaves the changes out until it is mended; a change that takes no effect says so in its row.

#include <gtest/gtest.h>

#include <QApplication>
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
#include "calc/loan_changes_text.h"
#include "calc/messages.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_text.h"
#include "schedule/schedule_window.h"
#include "tests/support/format_settings.h"
#include "tests/support/schedule_opening.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

// $100,000 at 6 % over 30 years, monthly: 359 payments of $599.55, then $600.00.
class ScheduleChangesTest : public test_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = std::make_unique<TForm1>(settings);
        ASSERT_NO_FATAL_FAILURE(
            test_support::calculateAndOpenTheSchedule(*form, QStringLiteral("100000")));
        QApplication::setActiveWindow(window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        ASSERT_EQ(model().rowCount(), 360);
        plain = allRows();
        QTest::mouseClick(control<QPushButton>("changesbutton"), Qt::LeftButton);
        ASSERT_TRUE(rateChanges()->isVisible());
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
    QTableWidget* rateChanges() const { return control<QTableWidget>("ratechangetable"); }
    QString problem() const {
        const auto* label = control<QLabel>("changesproblem");
        return label->isVisible() ? label->text() : QString();
    }
    QString note(int row) const { return rateChanges()->item(row, 2)->text(); }
    const Schedule& schedule() const { return *window()->outcome().schedule; }

    // A new rate change with Add, its place typed into the cell Add opens, then its rate, key by
    // key as a user types them.
    void addRateChange(const QString& at, const QString& rate) {
        QTest::mouseClick(control<QPushButton>("addratebutton"), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), at);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const int row = rateChanges()->rowCount() - 1;
        rateChanges()->setCurrentCell(row, 1);
        rateChanges()->editItem(rateChanges()->item(row, 1));
        QTest::keyClicks(QApplication::focusWidget(), rate);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    std::vector<QStringList> allRows() const {
        std::vector<QStringList> rows;
        for (int row = 0; row < model().rowCount(); ++row) {
            rows.push_back(model().rowTexts(row));
        }
        return rows;
    }
    // The rows without the Rate column, which comes with any rate change.
    std::vector<QStringList> rowsBesideTheRate() const {
        EXPECT_EQ(model().headers(), kHeadersWithRate);
        std::vector<QStringList> rows = allRows();
        for (QStringList& row : rows) {
            row.removeAt(1);
        }
        return rows;
    }
    QString rateOf(int row) const { return model().rowTexts(row).at(1); }
    QString paymentOf(int row) const { return model().rowTexts(row).at(2); }

    inline static const QStringList kHeadersWithRate{"No.",      "Rate",      "Payment",
                                                     "Interest", "Principal", "Balance"};

    std::unique_ptr<TForm1> form;
    std::vector<QStringList> plain;  // the table without changes
};

// 7.5 % from payment 61: the interest from there is at the new rate, the payment recomputed so
// that the loan still ends with payment 360; the summary says so, the chart marks it.
TEST_F(ScheduleChangesTest, TypingARateChangeRebuildsTheScheduleTheSummaryAndTheChart) {
    addRateChange("61", "7.5");
    ASSERT_EQ(problem(), "");
    ASSERT_TRUE(schedule().rateChanges);
    EXPECT_EQ(schedule().rateChanges->spans, (std::vector<RateSpan>{{1, 6.0}, {61, 7.5}}));
    const std::optional<Cents> payment = schedule().rateChanges->changes.at(0).payment;
    ASSERT_TRUE(payment);
    EXPECT_GT(*payment, 59955);
    EXPECT_EQ(model().rowCount(), 360);
    // The table's Rate column gives each payment's rate.
    const std::vector<QStringList> beside = rowsBesideTheRate();
    EXPECT_EQ(beside.at(59), plain.at(59));
    EXPECT_NE(beside.at(60), plain.at(60));
    EXPECT_EQ(rateOf(59), "6%");
    EXPECT_EQ(rateOf(60), "7.5%");
    EXPECT_EQ(paymentOf(60), currencyText(*payment, settings));
    EXPECT_TRUE(window()->summary().endsWith("\nFrom payment 61: 7.5%, payment " +
                                             currencyText(*payment, settings) + "."))
        << window()->summary().toStdString();
    EXPECT_EQ(control<QLabel>("summary")->text(), window()->summary());
    // The calculator's total is of the loan without the change: no reason is given for the
    // difference.
    EXPECT_FALSE(window()->summary().contains("the calculator's"));
    EXPECT_EQ(note(0), "");

    auto* chart = control<ScheduleChart>("schedulechart");
    EXPECT_EQ(chart->rateMarkLabels(), QStringList{"7.5%"});
    const std::vector<QRectF> marks = chart->rateMarkPlaces();
    ASSERT_EQ(marks.size(), 1U);
    // The line stands at the fifth year, where payment 61 begins, and its label inside the plot.
    const QRectF plot = chart->plotArea();
    EXPECT_NEAR(marks[0].left(), chart->placeOf(ProgressLine::Balance, 60).x(), 1.0);
    EXPECT_TRUE(plot.contains(marks[0])) << marks[0].x();
    EXPECT_TRUE(chart->textAlternative().endsWith(
        "Dotted vertical lines mark the rate changes: 7.5% from payment 61."))
        << chart->textAlternative().toStdString();

    // A change a payment later stands beside it: their labels do not cover each other.
    addRateChange("62", "8");
    const std::vector<QRectF> both = chart->rateMarkPlaces();
    ASSERT_EQ(both.size(), 2U);
    EXPECT_FALSE(both[0].intersects(both[1])) << both[1].y();
    EXPECT_EQ(chart->rateMarkLabels(), QStringList({"7.5%", "8%"}));
    rateChanges()->setFocus();
    rateChanges()->setCurrentCell(1, 0);
    QTest::keyClick(rateChanges(), Qt::Key_Delete);
    ASSERT_EQ(rateChanges()->rowCount(), 1);

    // Removed by the Delete key, the change and its mark are gone.
    rateChanges()->setFocus();
    rateChanges()->setCurrentCell(0, 0);
    QTest::keyClick(rateChanges(), Qt::Key_Delete);
    EXPECT_EQ(rateChanges()->rowCount(), 0);
    EXPECT_EQ(allRows(), plain);
    EXPECT_TRUE(chart->rateMarkLabels().isEmpty());
    EXPECT_FALSE(window()->summary().contains('\n'));
}

// A rate that is no rate of the region, or out of range, is named in its row and in the line
// beside the button; the schedule is the loan's without the changes until it is mended.
TEST_F(ScheduleChangesTest, AFaultyRateIsNamedAndTheScheduleLeavesTheChangesOut) {
    struct Row {
        const char* name;
        const char* rate;
        std::string reason;
    };
    const Row rows[] = {
        {"no number", "abc", withArguments(messages::kEntryNotARate, {"abc", "7.5"})},
        {"a decimal comma in the US", "7,5",
         withArguments(messages::kEntryNotARate, {"7,5", "7.5"})},
        {"nothing", "", messages::kRateChangeWithoutRate.text},
    };
    addRateChange("61", "7.5");
    ASSERT_TRUE(schedule().rateChanges);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        rateChanges()->item(0, 1)->setText(QString::fromLatin1(row.rate));
        EXPECT_EQ(note(0).toStdString(), row.reason);
        EXPECT_EQ(problem().toStdString(),
                  "Rate change 1, rate: " + row.reason +
                      "\nUntil this is corrected, the table and the chart show the loan without "
                      "the rate changes and fees.");
        EXPECT_FALSE(schedule().rateChanges);
        EXPECT_EQ(allRows(), plain);
        rateChanges()->item(0, 1)->setText("7.5");
        EXPECT_EQ(problem(), "");
        EXPECT_EQ(note(0), "");
        EXPECT_TRUE(schedule().rateChanges);
    }

    // A faulty fee leaves the rate change out with it, and is named beside its field.
    type(control<QLineEdit>("startfeeed"), "-5");
    EXPECT_EQ(control<QLabel>("startfeenote")->text(), messages::kFeeNegative.text);
    EXPECT_TRUE(problem().startsWith("Fee at the start: ")) << problem().toStdString();
    EXPECT_FALSE(schedule().rateChanges);
    EXPECT_FALSE(schedule().cost);
}

// A German window reads the rate in its writing: "7,5" and "7,5 %" are rates, "7.5" is not.
TEST_F(ScheduleChangesTest, AGermanWindowReadsTheRegionsWriting) {
    ScheduleWindow german(test_support::kGermany);
    german.setLoan(*window()->loan());
    for (const auto& [text, read] :
         {std::pair{"7,5", true}, {"7,5 %", true}, {"7.5", false}, {"7,5,0", false}}) {
        SCOPED_TRACE(text);
        LoanChangesText changes;
        changes.rateChanges = {{"61", text}};
        german.setLoanChangesText(changes);
        ASSERT_TRUE(german.outcome().schedule);
        EXPECT_EQ(german.outcome().schedule->rateChanges.has_value(), read);
    }
}

// The choice: the payment recomputed at the change ends the loan on time; kept, the term moves.
TEST_F(ScheduleChangesTest, KeepThePaymentMovesTheTermWhereAdjustingKeepsIt) {
    addRateChange("61", "7.5");
    EXPECT_EQ(model().rowCount(), 360);
    EXPECT_NE(paymentOf(60), "$599.55");

    auto* keep = control<QRadioButton>("keeprb");
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    ASSERT_TRUE(keep->isChecked());
    EXPECT_EQ(paymentOf(60), "$599.55");
    EXPECT_EQ(rateOf(60), "7.5%");
    EXPECT_GT(model().rowCount(), 360);
    EXPECT_TRUE(window()->summary().endsWith("\nFrom payment 61: 7.5%, the payment stays."))
        << window()->summary().toStdString();
}

// A kept payment that no longer covers the new rate's interest repays nothing: the window shows
// no rows and says why, as for any loan that makes no schedule; adjusting the payment mends it.
TEST_F(ScheduleChangesTest, AKeptPaymentBelowTheNewRatesInterestSaysTheLoanIsNeverRepaid) {
    addRateChange("61", "8");
    auto* keep = control<QRadioButton>("keeprb");
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    ASSERT_TRUE(keep->isChecked());
    EXPECT_FALSE(window()->outcome().schedule);
    EXPECT_EQ(window()->summary().toStdString(),
              withArguments(messages::kNeverRepaidAtRate, {"61", "8%"}));
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_FALSE(control<QPushButton>("copybutton")->isEnabled());
    control<QRadioButton>("recomputerb")->setChecked(true);
    ASSERT_TRUE(window()->outcome().schedule);
    EXPECT_EQ(model().rowCount(), 360);
}

// A dated change in a schedule without dates, and a change past the loan's end, take no effect:
// each row says why, as does the summary; the chart marks none of them.
TEST_F(ScheduleChangesTest, AChangeThatTakesNoEffectSaysWhyInItsRow) {
    addRateChange("2030-06-15", "7.5");
    addRateChange("400", "8");
    ASSERT_EQ(problem(), "");
    const std::string undated = withArguments(messages::kRateChangeUndated,
                                              {dateText(CivilDate{2030, 6, 15}).toStdString()});
    const std::string past = withArguments(messages::kRateChangeNeverReached, {"400"});
    EXPECT_EQ(note(0).toStdString(), undated);
    EXPECT_EQ(note(1).toStdString(), past);
    EXPECT_EQ(rateChanges()->item(0, 2)->toolTip(), note(0));
    EXPECT_TRUE(window()->summary().endsWith(QString::fromStdString("\n" + undated + " " + past)))
        << window()->summary().toStdString();
    EXPECT_EQ(rowsBesideTheRate(), plain);
    EXPECT_EQ(rateOf(359), "6%");
    EXPECT_TRUE(control<ScheduleChart>("schedulechart")->rateMarkLabels().isEmpty());

    // With a first payment date the dated change applies from the first payment on or after it.
    window()->setFirstPaymentDate(CivilDate{2026, 1, 15});
    EXPECT_EQ(note(0), "");
    ASSERT_TRUE(schedule().rateChanges);
    EXPECT_EQ(schedule().rateChanges->changes.at(0).fromPayment, 54);
}

// Fees change no row; the summary gives the annual percentage rate and the cost with them.
TEST_F(ScheduleChangesTest, FeesShowTheAprAndTheTotalCost) {
    type(control<QLineEdit>("startfeeed"), "1,000");
    type(control<QLineEdit>("paymentfeeed"), "5");
    ASSERT_EQ(problem(), "");
    EXPECT_EQ(allRows(), plain);
    ASSERT_TRUE(schedule().cost && schedule().cost->apr);
    EXPECT_EQ(schedule().cost->fees, 100000 + 360 * 500);
    EXPECT_GT(*schedule().cost->apr, 6.0);
    const QString cost = "APR " + QString::fromStdString(aprText(*schedule().cost->apr, settings)) +
                         "; total cost with the fees " +
                         currencyText(schedule().totals.paid + schedule().cost->fees, settings) +
                         ".";
    EXPECT_TRUE(window()->summary().endsWith("\n" + cost)) << window()->summary().toStdString();
}

// Every new control has a name for a screen reader, and Tab visits them in screen order after
// the extra payments: the list, Add, the choice, the two fees, then the window's buttons.
TEST_F(ScheduleChangesTest, EveryPartHasANameAndTabVisitsThemInScreenOrder) {
    const char* const order[] = {"changesbutton", "ratechangetable", "addratebutton", "recomputerb",
                                 "startfeeed",    "paymentfeeed",    "copybutton"};
    control<QWidget>(order[0])->setFocus();
    for (std::size_t step = 1; step < std::size(order); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[step]);
        EXPECT_FALSE(QApplication::focusWidget()->accessibleName().isEmpty() &&
                     qobject_cast<QAbstractButton*>(QApplication::focusWidget()) == nullptr)
            << order[step];
    }
    EXPECT_FALSE(rateChanges()->accessibleDescription().isEmpty());
    // Add and Remove by keyboard: Alt+D adds a row whose place opens for typing, Alt+M removes
    // the row selected.
    QTest::keyClick(window(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return rateChanges()->rowCount() == 1; }));
    QTest::keyClicks(QApplication::focusWidget(), "61");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    rateChanges()->selectRow(0);
    QTest::keyClick(window(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return rateChanges()->rowCount() == 0; }));
}

}  // namespace
}  // namespace plimsa
