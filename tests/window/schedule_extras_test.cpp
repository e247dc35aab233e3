// The schedule window's extra payments, typed into its real fields: the schedule, its table, the
// chart and the savings line follow each key; a faulty entry is named with its field and the
// schedule leaves the plan out until it is mended; an extra that pays nothing says so beside it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/mainform.h"
#include "calc/messages.h"
#include "schedule/extra_payments_panel.h"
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
    const Cents extra = window()->outcome().schedule->totals.extra;
    EXPECT_TRUE(savingsLine().startsWith("Paying " + currencyText(extra, settings) +
                                         " extra in all saves " +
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

// Each faulty entry is named below the savings line with its field, as the engine words it, and
// beside the field; while it stands, the table and the chart show the loan without the extra
// payments, never a figure of an earlier key. The entry put right takes the message away.
TEST_F(ScheduleExtrasTest, AFaultyEntryIsNamedAndTheScheduleLeavesThePlanOut) {
    struct Row {
        const char* name;
        const char* field;
        const char* note;
        const char* text;
        std::string message;
    };
    const Row rows[] = {
        {"an amount that is no number", "everypaymented", "everypaymentnote", "abc",
         "With every payment: 'abc' is not an amount, such as 1,234.56."},
        {"an amount that the calculator's fields would read as 13", "everypaymented",
         "everypaymentnote", "1e3",
         "With every payment: '1e3' is not an amount, such as 1,234.56."},
        {"an amount past the limit", "everypaymented", "everypaymentnote", "99999999999999999",
         std::string("With every payment: ") + messages::kExtraTooLarge.text},
        {"a negative amount", "everyyeared", "everyyearnote", "-5",
         std::string("Once a year: ") + messages::kExtraNegative.text},
        {"payment number 0", "everypaymentfromed", "everypaymentnote", "0",
         "From payment: " + withArguments(messages::kExtraPaymentNumber, {"0"})},
        {"a payment number above 100,000", "everypaymentfromed", "everypaymentnote", "100001",
         "From payment: " + withArguments(messages::kExtraPaymentNumber, {"100001"})},
        {"payment 13 of a year of 12", "everyyearated", "everyyearnote", "13",
         "At payment of the year: " + withArguments(messages::kExtraYearlyAt, {"12"})},
    };
    showExtras();
    type(field("everypaymented"), "100");
    type(field("everyyeared"), "1000");
    ASSERT_EQ(problem(), "");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLineEdit* edit = field(row.field);
        const QString before = edit->text();
        type(edit, QString::fromLatin1(row.text));
        EXPECT_EQ(problem(),
                  QString::fromStdString(row.message) + '\n' + messages::kPlanNotFollowed.text);
        EXPECT_TRUE(control<QLabel>(row.note)->text().isEmpty() == false &&
                    QString::fromStdString(row.message).endsWith(control<QLabel>(row.note)->text()))
            << control<QLabel>(row.note)->text().toStdString();
        EXPECT_EQ(model().headers(), kHeaders);
        EXPECT_EQ(model().rowCount(), 360);
        EXPECT_EQ(savingsLine(), "");
        type(edit, before);
        EXPECT_EQ(problem(), "");
        EXPECT_EQ(model().headers(), kHeadersWithExtra);
    }
}

// The window reads amounts in the region's writing: a German one reads "1.234,5" and refuses
// "100.5", which the calculator's own fields would read as 1005.
TEST_F(ScheduleExtrasTest, AGermanWindowReadsTheRegionsWriting) {
    ScheduleWindow german(test_support::kGermany);
    german.setLoan(*window()->loan());
    german.showExtraPayments(true);
    const auto* problem = german.findChild<QLabel*>(QStringLiteral("extrasproblem"));
    for (const auto& [text, read] : {std::pair{"1.234,5", true},
                                     {"100,5", true},
                                     {"100.5", false},
                                     {"1,5.0", false},
                                     {"12abc", false}}) {
        SCOPED_TRACE(text);
        ExtraPaymentsText plan;
        plan.everyPayment = text;
        german.setExtraPaymentsText(plan);
        EXPECT_EQ(german.outcome().schedule->extras.has_value(), read);
        EXPECT_EQ(problem->text().isEmpty(), read) << problem->text().toStdString();
    }
}

// A box shown from inside a lump sum's editor once let the list delete that editor under the
// keys that followed. A pasted amount of 2,000 digits now is a fault named in its row, and no
// box opens: rows added and edited by keyboard after it go on as usual.
TEST_F(ScheduleExtrasTest, AHugeAmountInALumpSumIsNamedInItsRowAndTheListGoesOn) {
    showExtras();
    addLumpSum("5", "9");
    lumpSums()->setCurrentCell(0, 1);
    lumpSums()->editItem(lumpSums()->item(0, 1));
    QApplication::clipboard()->setText(QString(2000, '9'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(lumpSumNote(0).startsWith(messages::kExtraTooLarge.text))
        << lumpSumNote(0).toStdString();
    EXPECT_TRUE(problem().startsWith("Lump sum 1, amount: ")) << problem().toStdString();
    for (int more = 0; more < 3; ++more) {
        addLumpSum(QString::number(10 + more), "100");
    }
    // The rows added after it hold sound lump sums, each taken as typed.
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(lumpSumNote(row), "");
    }
    lumpSums()->item(0, 1)->setText("250");
    EXPECT_EQ(problem(), "");
    EXPECT_EQ(lumpSumNote(0), "");
    EXPECT_EQ(model().rowTexts(4).at(2), "$250.00");
    EXPECT_EQ(model().rowTexts(9).at(2), "$100.00");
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
    EXPECT_EQ(problem().toStdString(),
              "At payment of the year: " + withArguments(messages::kExtraYearlyAt, {"12"}) + '\n' +
                  messages::kPlanNotFollowed.text);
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

    addLumpSum("2030-02-30", "1000");
    EXPECT_EQ(lumpSumNote(2).toStdString(), withArguments(messages::kLumpSumPlace, {"2030-02-30"}));
    EXPECT_TRUE(problem().startsWith("Lump sum 3, payment or date: "));
    EXPECT_EQ(model().headers(), kHeaders);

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

// Which row became which lump sum is the reading's to say: an emptied row between two lump sums
// has no note and moves none, and a row of other spaces is no place, named in its own row.
TEST_F(ScheduleExtrasTest, EachNoteStaysInItsRowAroundARowWithoutALumpSum) {
    showExtras();
    addLumpSum("12", "5000");
    addLumpSum("13", "5000");
    addLumpSum("400", "1000");
    lumpSums()->item(1, 0)->setText("");
    lumpSums()->item(1, 1)->setText("");
    const QString neverReached = QString(messages::kExtraNeverReachedLumpSum.text).arg(400);
    EXPECT_EQ(lumpSumNote(0), "");
    EXPECT_EQ(lumpSumNote(1), "");
    EXPECT_EQ(lumpSumNote(2), neverReached);

    const QString ideographicSpace(QChar(0x3000));
    lumpSums()->item(1, 0)->setText(ideographicSpace);
    EXPECT_EQ(lumpSumNote(1).toStdString(),
              withArguments(messages::kLumpSumPlace, {ideographicSpace.toStdString()}));
    EXPECT_EQ(lumpSumNote(2), "");  // the plan is left out while a fault stands
    lumpSums()->item(1, 0)->setText("");
    EXPECT_EQ(lumpSumNote(1), "");
    EXPECT_EQ(lumpSumNote(2), neverReached);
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
                                 "addlumpbutton", "shortenrb",      "changesbutton"};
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

namespace plimsa {
namespace {

// The user's date format for as long as it lives.
class DefaultLocale {
  public:
    explicit DefaultLocale(const char* name) { QLocale::setDefault(QLocale(QLatin1String(name))); }
    ~DefaultLocale() { QLocale::setDefault(before_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

  private:
    QLocale before_;
};

// Lines of `at<separator>amount` for the payments 1 to `count`.
QString pasted(int count, const QString& separator, const QString& amount) {
    QString text;
    for (int payment = 1; payment <= count; ++payment) {
        text += QString::number(payment) + separator + amount + "\r\n";
    }
    return text;
}

// Two columns pasted into the list add a row for each line, up to its 1,000; a comma parts them
// where the region writes its decimals with a point, a semicolon anywhere. The schedule is built
// once for the whole paste.
TEST_F(ScheduleExtrasTest, PastingTwoColumnsAddsARowForEachLine) {
    ScheduleWindow german(test_support::kGermany);
    german.setLoan(*window()->loan());
    german.showExtraPayments(true);
    struct Case {
        const char* name;
        ScheduleWindow* window;
        QString text;
        Cents amount;
    };
    const Case cases[] = {
        {"tabs", window(), pasted(1000, "\t", "10.50\tnote"), 1050},
        {"commas, an amount grouped", window(), pasted(1000, ",", "1,000.50"), 100050},
        {"semicolons in German", &german, pasted(1000, ";", "1.000,50"), 100050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->show();
        QApplication::setActiveWindow(c.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        auto* table = c.window->findChild<QTableWidget*>(QStringLiteral("lumpsumtable"));
        table->setRowCount(0);
        table->setFocus();
        QSignalSpy rebuilt(c.window->findChild<ExtraPaymentsPanel*>(),
                           &ExtraPaymentsPanel::planChanged);
        QApplication::clipboard()->setText(c.text);
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(rebuilt.count(), 1);
        ASSERT_EQ(table->rowCount(), 1000);
        EXPECT_EQ(table->item(999, 0)->text(), "1000");
        const ScheduleOutcome& outcome = c.window->outcome();
        ASSERT_TRUE(outcome.schedule && outcome.schedule->extras) << outcome.message;
        const std::vector<LumpSum>& lumpSums = outcome.schedule->loan.extras.lumpSums;
        ASSERT_EQ(lumpSums.size(), 1000U);
        EXPECT_EQ(lumpSums.back(), (LumpSum{1000, c.amount}));
    }
    german.hide();
}

// A paste past the list's limit adds what fits and says how much it left out; a paste of lines
// into a cell being edited fills that empty row first.
TEST_F(ScheduleExtrasTest, APastePastTheLimitSaysWhatItLeftOut) {
    showExtras();
    const auto* note = control<QLabel>("lumpsumpastenote");
    QTest::mouseClick(control<QPushButton>("addlumpbutton"), Qt::LeftButton);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QApplication::clipboard()->setText(pasted(1001, "\t", "5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(lumpSums()->rowCount(), 1000);
    EXPECT_EQ(lumpSums()->item(0, 0)->text(), "1");
    EXPECT_EQ(lumpSums()->item(999, 0)->text(), "1000");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "The list holds at most 1,000 lump sums; pasted lines left out: 1.");
    EXPECT_EQ(model().rowTexts(0).at(2), "$5.00");
}

// Delete removes the rows selected, Remove leaves a row selected to go on from, and Esc takes
// back an edit the schedule already followed.
TEST_F(ScheduleExtrasTest, DeleteRemovesTheSelectedRowsAndEscTakesBackAnEdit) {
    showExtras();
    for (const char* at : {"5", "10", "15", "20"}) {
        addLumpSum(at, "100");
    }
    const auto places = [this] {
        QStringList texts;
        for (int row = 0; row < lumpSums()->rowCount(); ++row) {
            texts << lumpSums()->item(row, 0)->text();
        }
        return texts;
    };
    lumpSums()->setFocus();
    lumpSums()->setCurrentCell(1, 0);
    QTest::keyClick(lumpSums(), Qt::Key_Delete);
    EXPECT_EQ(places(), QStringList({"5", "15", "20"}));
    EXPECT_EQ(model().rowTexts(9).at(2), "$0.00");
    // The row in the removed one's place is selected: Remove goes on from it.
    EXPECT_EQ(lumpSums()->selectedItems().value(0)->text(), "15");
    QTest::mouseClick(control<QPushButton>("removelumpbutton"), Qt::LeftButton);
    EXPECT_EQ(places(), QStringList({"5", "20"}));
    EXPECT_EQ(lumpSums()->selectedItems().value(0)->text(), "20");
    QTest::mouseClick(control<QPushButton>("removelumpbutton"), Qt::LeftButton);
    EXPECT_EQ(places(), QStringList({"5"}));
    EXPECT_TRUE(control<QPushButton>("removelumpbutton")->isEnabled());

    lumpSums()->setFocus();
    lumpSums()->setCurrentCell(0, 1);
    QTest::keyClick(lumpSums(), Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "99");
    EXPECT_EQ(model().rowTexts(4).at(2), "$99.00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(lumpSums()->item(0, 1)->text(), "100");
    EXPECT_EQ(model().rowTexts(4).at(2), "$100.00");
}

// The forms the list reads, in the region's writing, under it and for a screen reader.
TEST_F(ScheduleExtrasTest, TheListsHintShowsTheFormsInTheRegionsWriting) {
    for (const auto& [locale, formats, hint] :
         {std::tuple{"en_US", test_support::kUnitedStates,
                     "A payment number (12) or a date (6/15/2030); an amount such as 1,234.56. "
                     "Paste two columns to add many."},
          {"de_DE", test_support::kGermany,
           "A payment number (12) or a date (15.06.2030); an amount such as 1.234,56. Paste two "
           "columns to add many."}}) {
        SCOPED_TRACE(locale);
        const DefaultLocale region(locale);
        const ScheduleWindow shown(formats);
        EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("lumpsumhint"))->text(), hint);
        EXPECT_EQ(
            shown.findChild<QTableWidget*>(QStringLiteral("lumpsumtable"))->accessibleDescription(),
            hint);
    }
}

// A lump sum dated before the first payment is paid with payment 1, and its row says so.
TEST_F(ScheduleExtrasTest, ALumpSumBeforeTheFirstPaymentSaysItIsPaidWithPaymentOne) {
    window()->setFirstPaymentDate(CivilDate{2030, 1, 15});
    ExtraPaymentsText plan;
    plan.lumpSums = {{"2030-01-01", "100"}};
    window()->setExtraPaymentsText(plan);
    EXPECT_EQ(model().rowTexts(0).at(3), "$100.00");
    EXPECT_EQ(lumpSumNote(0), "The lump sum on " + dateText(CivilDate{2030, 1, 1}) +
                                  " comes before the first payment: it is paid with payment 1.");
}

}  // namespace
}  // namespace plimsa
