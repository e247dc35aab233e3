#include "schedule/schedule_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>

#include "app/mainform.h"
#include "calc/calculate.h"
#include "calc/messages.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_table.h"
#include "schedule/schedule_text.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

// $100,000 at 6 % over 30 years, monthly: 359 payments of $599.55, then $600.00.
class ScheduleWindowTest : public test_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form = std::make_unique<TForm1>(settings);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        WindowTest::TearDown();
    }

    const Ui::TForm1& ui() const { return form->controls(); }

    static void replace(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Solves for the payment of the loan and calculates.
    void calculatePayment(const QString& amount = QStringLiteral("100000")) {
        QTest::mouseClick(ui().payrb, Qt::LeftButton, {}, QPoint(8, ui().payrb->height() / 2));
        replace(ui().amted, amount);
        replace(ui().rateed, QStringLiteral("6"));
        QTest::mouseClick(ui().calcbutton, Qt::LeftButton);
    }

    void pressCtrlT() {
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    }

    ScheduleOpener& opener() const { return *form->findChild<ScheduleOpener*>(); }
    ScheduleWindow* window() const { return opener().window(); }
    const ScheduleModel& model() const { return window()->model(); }
    template <typename Control>
    Control* control(const char* name) const {
        return window()->findChild<Control*>(QLatin1String(name));
    }

    // The context menu that pops up next: its entries' texts are kept, and its schedule entry is
    // chosen from the keyboard.
    void chooseScheduleInTheNextMenu() {
        QTimer::singleShot(0, form.get(), [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (const QAction* action : menu->actions()) {
                menuEntries.append(action->isSeparator() ? QStringLiteral("--") : action->text());
            }
            menu->setActiveAction(menu->findChild<QAction*>(QStringLiteral("scheduleaction")));
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    void rightClick(QWidget* widget) {
        const QPoint inside(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &event);
    }

    std::unique_ptr<TForm1> form;
    QStringList menuEntries;
};

TEST_F(ScheduleWindowTest, CtrlTOpensEveryPaymentOfTheCalculatedLoan) {
    calculatePayment();
    ASSERT_EQ(ui().payed->text(), "$599.55");
    pressCtrlT();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(window()->isWindow());
    EXPECT_EQ(window()->windowTitle(), "Payment schedule \u2014 Plimsa");
    EXPECT_EQ(form->windowTitle(), "Plimsa");
    EXPECT_FALSE(window()->isModal());

    ASSERT_EQ(model().rowCount(), 360);
    EXPECT_EQ(model().headers(),
              QStringList({"No.", "Payment", "Interest", "Principal", "Balance"}));
    EXPECT_EQ(model().rowTexts(0),
              QStringList({"1", "$599.55", "$500.00", "$99.55", "$99,900.45"}));
    EXPECT_EQ(model().rowTexts(358).at(1), "$599.55");
    EXPECT_EQ(model().rowTexts(359), QStringList({"360", "$600.00", "$2.99", "$597.01", "$0.00"}));
    EXPECT_EQ(control<QLabel>("summary")->text(),
              "$100,000.00 at 6.00% a year: 360 monthly payments of $599.55, the last $600.00; "
              "total paid $215,838.45 (the calculator's $215,838.19 counts every payment alike, "
              "the last too), interest $115,838.45");
    EXPECT_EQ(ui().totpaided->text(), "$215,838.19");
}

TEST_F(ScheduleWindowTest, TheResultFieldsMenusEndWithTheEntryAfterQtsOwn) {
    calculatePayment();
    for (QLineEdit* field : {ui().totpaided, ui().intpaided}) {
        SCOPED_TRACE(field->objectName().toStdString());
        menuEntries.clear();
        chooseScheduleInTheNextMenu();
        rightClick(field);
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_EQ(model().rowCount(), 360);
        // Qt's own entries (Copy, Select All, ...) first, then a separator and ours.
        ASSERT_GE(menuEntries.size(), 4);
        EXPECT_TRUE(menuEntries.contains("&Copy\tCtrl+C") || menuEntries.contains("&Copy"))
            << menuEntries.join('|').toStdString();
        EXPECT_EQ(menuEntries.mid(menuEntries.size() - 2),
                  QStringList({"--", "Payment schedule..."}));
        window()->close();
    }
}

TEST_F(ScheduleWindowTest, TheBackgroundMenuOpensItFromACaptionOrTheFrame) {
    calculatePayment();
    for (QWidget* where : {static_cast<QWidget*>(ui().Label3), static_cast<QWidget*>(form.get())}) {
        SCOPED_TRACE(where->objectName().toStdString());
        menuEntries.clear();
        chooseScheduleInTheNextMenu();
        rightClick(where);
        EXPECT_EQ(menuEntries, QStringList({"Payment schedule..."}));
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        window()->close();
    }
}

TEST_F(ScheduleWindowTest, WithoutACalculatedLoanInTheFieldsItSaysSo) {
    // Nothing calculated yet.
    pressCtrlT();
    EXPECT_EQ(captured.messages(), QStringList({messages::kNoLoan.text}));

    // A loan calculated, then an entry changed: the payment field is emptied.
    calculatePayment();
    replace(ui().amted, "200000");
    ASSERT_EQ(ui().payed->text(), "");
    pressCtrlT();

    // The calculated payment typed back: a complete loan again, but not the calculated one.
    replace(ui().payed, "$599.55");
    pressCtrlT();

    // Typed back to the calculated loan, but the payment is still gone.
    replace(ui().amted, "$100,000.00");
    pressCtrlT();

    // A Calculate that ends in a message is no calculated loan.
    replace(ui().rateed, "0");
    QTest::mouseClick(ui().calcbutton, Qt::LeftButton);
    pressCtrlT();
    EXPECT_EQ(captured.messages(),
              QStringList({messages::kNoLoan.text, messages::kNoLoan.text, messages::kNoLoan.text,
                           messages::kNoLoan.text, messages::kRate.text, messages::kNoLoan.text}));
    EXPECT_TRUE(window() == nullptr || !window()->isVisible());
}

// Solved for the years, $200,000 at 0.01 % paid back at $1.00 a week takes some 250,000
// payments: the Calculate succeeds, the schedule says why it has no rows.
TEST_F(ScheduleWindowTest, ALoanThatMakesNoScheduleSaysWhyAndOpensNothing) {
    QTest::mouseClick(ui().weeklyrb, Qt::LeftButton, {}, QPoint(8, ui().weeklyrb->height() / 2));
    QTest::mouseClick(ui().yrrb, Qt::LeftButton, {}, QPoint(8, ui().yrrb->height() / 2));
    replace(ui().amted, "200000");
    replace(ui().rateed, "0.01");
    replace(ui().payed, "1");
    QTest::mouseClick(ui().calcbutton, Qt::LeftButton);
    ASSERT_NE(ui().totpaided->text(), "");
    pressCtrlT();
    EXPECT_EQ(captured.messages(), QStringList({messages::kTooManyPayments.text}));
    EXPECT_TRUE(window() == nullptr || !window()->isVisible());
}

TEST_F(ScheduleWindowTest, ALaterSuccessfulCalculateRefreshesTheOpenWindowAFailedOneDoesNot) {
    calculatePayment();
    pressCtrlT();
    ASSERT_NE(window(), nullptr);
    ASSERT_EQ(model().rowTexts(0).at(2), "$500.00");

    calculatePayment("200000");
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(model().rowTexts(0),
              QStringList({"1", "$1,199.10", "$1,000.00", "$199.10", "$199,800.90"}));

    // Solving for the years with a payment below the interest ends in a message, while the
    // fields still hold an amount, a rate and a payment: the window keeps the last loan.
    QTest::mouseClick(ui().yrrb, Qt::LeftButton, {}, QPoint(8, ui().yrrb->height() / 2));
    replace(ui().payed, "999");
    QTest::mouseClick(ui().calcbutton, Qt::LeftButton);
    EXPECT_EQ(captured.messages(), QStringList({messages::kCannotCalculate.text}));
    ASSERT_TRUE(window()->outcome().schedule.has_value());
    EXPECT_EQ(model().rowTexts(0).at(2), "$1,000.00");
}

TEST_F(ScheduleWindowTest, TheYearlySwitchShowsOneLinePerYear) {
    calculatePayment();
    pressCtrlT();
    QRadioButton* yearly = control<QRadioButton>("yearlyrb");
    QTest::mouseClick(yearly, Qt::LeftButton, {}, QPoint(8, yearly->height() / 2));
    ASSERT_EQ(model().rowCount(), 30);
    EXPECT_EQ(model().headers(),
              QStringList({"Year", "Payments", "Paid", "Interest", "Principal", "Balance"}));
    EXPECT_EQ(model().rowTexts(0).mid(0, 3), QStringList({"1", "1\u201312", "$7,194.60"}));
    EXPECT_EQ(model().rowTexts(29).at(1), "349\u2013360");
    EXPECT_EQ(model().rowTexts(29).at(5), "$0.00");

    // Dated, the year's first and last payment dates, as a range.
    window()->setFirstPaymentDate(CivilDate{2028, 1, 31});
    EXPECT_EQ(model().headers().at(2), "Dates");
    EXPECT_EQ(model().rowTexts(1).at(2),
              dateText({2029, 1, 31}) + " \u2013 " + dateText({2029, 12, 31}));
    window()->setFirstPaymentDate(std::nullopt);

    QRadioButton* every = control<QRadioButton>("everypaymentrb");
    QTest::mouseClick(every, Qt::LeftButton, {}, QPoint(8, every->height() / 2));
    EXPECT_EQ(model().rowCount(), 360);
}

TEST_F(ScheduleWindowTest, AFirstPaymentDateAddsTheDateColumnHeldToTheMonthsEnd) {
    calculatePayment();
    pressCtrlT();
    auto* dated = control<QCheckBox>("datedcb");
    auto* field = control<QDateEdit>("firstdateed");
    EXPECT_FALSE(dated->isChecked());
    EXPECT_FALSE(field->isEnabled());
    EXPECT_EQ(field->text(), "No date");

    QTest::mouseClick(dated, Qt::LeftButton, {}, QPoint(8, dated->height() / 2));
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(field->date(), QDate::currentDate());
    field->setDate(QDate(2028, 1, 31));
    ASSERT_EQ(model().headers().at(1), "Date");
    EXPECT_EQ(model().rowTexts(0).at(1), dateText({2028, 1, 31}));
    EXPECT_EQ(model().rowTexts(1).at(1), dateText({2028, 2, 29}));
    EXPECT_EQ(model().rowTexts(2).at(1), dateText({2028, 3, 31}));
    EXPECT_TRUE(dateText({2028, 2, 29}).contains("2028"));

    // Switched off the field empties and the dates go; switched on again, the date comes back.
    QTest::mouseClick(dated, Qt::LeftButton, {}, QPoint(8, dated->height() / 2));
    EXPECT_EQ(field->text(), "No date");
    EXPECT_EQ(model().headers().at(1), "Payment");
    QTest::mouseClick(dated, Qt::LeftButton, {}, QPoint(8, dated->height() / 2));
    EXPECT_EQ(model().rowTexts(0).at(1), dateText({2028, 1, 31}));
}

TEST_F(ScheduleWindowTest, CopyPutsTheShownTableOnTheClipboardTabSeparated) {
    calculatePayment();
    pressCtrlT();
    QTest::mouseClick(control<QPushButton>("copybutton"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 361);
    EXPECT_EQ(lines.front(), "No.\tPayment\tInterest\tPrincipal\tBalance");
    EXPECT_EQ(lines.back(), "360\t$600.00\t$2.99\t$597.01\t$0.00");
}

TEST_F(ScheduleWindowTest, SavesTheShownViewAsCsvThatReadsBack) {
    calculatePayment();
    pressCtrlT();
    const QString path = settingsFolder.filePath("schedule.csv");
    ASSERT_TRUE(window()->saveCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 361);
    EXPECT_EQ(lines[0], "number,payment,interest,principal,balance");
    EXPECT_EQ(lines[1], "1,599.55,500.00,99.55,99900.45");
    EXPECT_EQ(lines[360], "360,600.00,2.99,597.01,0.00");

    // Closed first: Windows replaces no file that is open.
    file.close();
    window()->setView(ScheduleView::Yearly);
    ASSERT_TRUE(window()->saveCsv(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).count("\r\n"), 31);

    EXPECT_FALSE(window()->saveCsv(settingsFolder.filePath("no-such-folder/schedule.csv")));
}

TEST_F(ScheduleWindowTest, PrintsToAPdfWhoseTextHoldsTheFirstAndLastRows) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext (Debian package poppler-utils) is not installed";
    }
    calculatePayment();
    pressCtrlT();
    const QString path = settingsFolder.filePath("schedule.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    window()->print(printer);

    QProcess extract;
    extract.start(pdftotext, {"-layout", path, "-"});
    ASSERT_TRUE(extract.waitForFinished(10000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Payment schedule"));
    // Each row on one line, its cells in order.
    const auto hasRow = [&text](const QString& row) {
        return text.contains(QRegularExpression(row));
    };
    EXPECT_TRUE(hasRow(R"(\n\s*1\s+\$599\.55\s+\$500\.00\s+\$99\.55\s+\$99,900\.45\s*\n)"))
        << text.left(600).toStdString();
    EXPECT_TRUE(hasRow(R"(\n\s*360\s+\$600\.00\s+\$2\.99\s+\$597\.01\s+\$0\.00\s*\n)"));
    EXPECT_GT(text.count('\f'), 3) << "360 rows take several pages";
}

TEST_F(ScheduleWindowTest, EscapeClosesItAndLeavesTheCalculatorAsItWas) {
    calculatePayment();
    QStringList before;
    for (const QLineEdit* field : form->findChildren<QLineEdit*>()) {
        before.append(field->text());
    }
    // From the table, and from the date field, which takes keys of its own.
    for (const char* focus : {"scheduletable", "firstdateed"}) {
        SCOPED_TRACE(focus);
        pressCtrlT();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
        control<QCheckBox>("datedcb")->setChecked(true);
        QApplication::setActiveWindow(window());
        QWidget* field = control<QWidget>(focus);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(window()->isVisible());
        EXPECT_TRUE(form->isVisible());
    }
    QStringList after;
    for (const QLineEdit* field : form->findChildren<QLineEdit*>()) {
        after.append(field->text());
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(form->size(), QSize(371, 490));
}

TEST_F(ScheduleWindowTest, EveryControlTakesTheKeyboardAndHasAName) {
    calculatePayment();
    pressCtrlT();
    int focusable = 0;
    for (QWidget* widget : window()->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->parentWidget() == nullptr ||
            !widget->isVisible() || widget->inherits("QLineEdit")) {
            continue;
        }
        ++focusable;
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const QString name = button != nullptr ? button->text() : widget->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
    }
    EXPECT_GE(focusable, 9);
}

// Screen order: the view choice (one stop), the date's check box and field, the table, the
// chart under it when it takes the keyboard, the plan beside them, the buttons; and round
// again.
TEST_F(ScheduleWindowTest, TabLeavesTheTableAndVisitsEveryControlInScreenOrder) {
    calculatePayment();
    pressCtrlT();
    control<QCheckBox>("datedcb")->setChecked(true);
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    QStringList expected{"everypaymentrb", "datedcb", "firstdateed", "scheduletable"};
    if (control<ScheduleChart>("schedulechart")->focusPolicy() & Qt::TabFocus) {
        expected.append("schedulechart");
    }
    expected += QStringList{"extrasbutton", "changesbutton", "copybutton",
                            "savebutton",   "printbutton",   "closebutton"};
    // The named control that has the keyboard (a date field's inner line edit stands for it).
    const auto focused = [] {
        for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
             widget = widget->parentWidget()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
                return widget->objectName();
            }
        }
        return QString();
    };
    // The date field's Tab steps through its day, month and year before it lets go.
    control<QWidget>("everypaymentrb")->setFocus();
    QStringList forward{focused()};
    for (int step = 0; step < 20 && (forward.size() == 1 || forward.back() != forward.front());
         ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focused() != forward.back()) {
            forward.append(focused());
        }
    }
    EXPECT_EQ(forward, expected + QStringList{"everypaymentrb"});

    control<QWidget>("scheduletable")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), "firstdateed");
}

// The buttons' and the fields' captions, the extra payments' and the rate changes' too.
TEST_F(ScheduleWindowTest, EveryButtonAndCaptionHasAnAccessKeyOfItsOwn) {
    calculatePayment();
    pressCtrlT();
    control<QPushButton>("extrasbutton")->click();
    control<QPushButton>("changesbutton")->click();
    QStringList keys;
    const auto keyOf = [&keys](const QString& caption, const char* className) {
        const QString text = QString(caption).remove("&&");
        const qsizetype marker = text.indexOf('&');
        ASSERT_TRUE(marker >= 0 && marker + 1 < text.size()) << text.toStdString() << className;
        keys.append(text.at(marker + 1).toLower());
    };
    for (const QAbstractButton* button : window()->findChildren<QAbstractButton*>()) {
        // Not the date field's calendar, a window of its own, nor the table's corner.
        if (button->window() != window() || !(button->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        keyOf(button->text(), button->metaObject()->className());
    }
    for (const QLabel* caption : window()->findChildren<QLabel*>()) {
        if (caption->buddy() != nullptr) {
            keyOf(caption->text(), "QLabel");
        }
    }
    // Copy, Save, Print, Close, the two views, the date; the extras' button, Add, Remove, the
    // two choices and the five fields' captions; the rate changes' button, Add, Remove, the two
    // choices and the two fees' captions.
    EXPECT_EQ(keys.size(), 24);
    EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(' ').toStdString();
}

// Rows 10 to 12 selected with the mouse and Shift+Down: Ctrl+C copies those rows, whatever
// column was clicked, in the very form of the Copy button's lines.
TEST_F(ScheduleWindowTest, CtrlCInTheTableCopiesTheSelectedRowsAsCopyDoes) {
    calculatePayment();
    pressCtrlT();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    QApplication::setActiveWindow(window());
    QTest::mouseClick(control<QPushButton>("copybutton"), Qt::LeftButton);
    const QStringList everyLine = QApplication::clipboard()->text().split('\n');

    auto* table = control<ScheduleTable>("scheduletable");
    table->scrollTo(table->model()->index(9, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(9, 2)).center());
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(
        QApplication::clipboard()->text(),
        QStringList({everyLine[0], everyLine[10], everyLine[11], everyLine[12], ""}).join('\n'));

    // One row current and selected: that row, never its one cell.
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), everyLine[0] + "\n" + everyLine[11] + "\n");
}

// Digits and letters jump nowhere (no type-ahead search over the rows); the moves stay.
TEST_F(ScheduleWindowTest, TypingIntoTheTableMovesNothingWhileArrowsAndPagesMove) {
    calculatePayment();
    pressCtrlT();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    QApplication::setActiveWindow(window());
    auto* table = control<ScheduleTable>("scheduletable");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClicks(table, "35x");
    EXPECT_EQ(table->currentIndex().row(), 0);

    const struct {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_Down, 1},
                 {Qt::Key_End, 359},
                 {Qt::Key_Up, 358},
                 {Qt::Key_Home, 0},
                 {Qt::Key_Right, 0}};
    for (const auto& move : moves) {
        QTest::keyClick(table, move.key);
        EXPECT_EQ(table->currentIndex().row(), move.row) << move.key;
    }
    QTest::keyClick(table, Qt::Key_PageDown);
    EXPECT_GT(table->currentIndex().row(), 5);
}

// 1,560 weekly payments, the payment solved for: the calculator's total counts every payment
// in full, while the last of the schedule is smaller.
TEST_F(ScheduleWindowTest, TheSummaryGroupsTheCountAndExplainsTheCalculatorsOtherTotal) {
    QTest::mouseClick(ui().payrb, Qt::LeftButton, {}, QPoint(8, ui().payrb->height() / 2));
    QTest::mouseClick(ui().weeklyrb, Qt::LeftButton, {}, QPoint(8, ui().weeklyrb->height() / 2));
    replace(ui().yred, "30");
    calculatePayment("250000");
    pressCtrlT();
    ASSERT_NE(window(), nullptr);
    ASSERT_EQ(ui().totpaided->text(), "$539,226.00");
    EXPECT_EQ(control<QLabel>("summary")->text(),
              "$250,000.00 at 6.00% a year: 1,560 weekly payments of $345.66, the last $335.37; "
              "total paid $539,219.31 (the calculator's $539,226.00 counts every payment alike, "
              "the last too), interest $289,219.31");

    // A calculator's total that agrees, or none known: nothing to explain.
    const Loan loan = *window()->loan();
    for (const QString& calculators : {QStringLiteral("$539,219.31"), QString()}) {
        window()->setLoan(loan, calculators);
        EXPECT_TRUE(control<QLabel>("summary")->text().endsWith(
            "; total paid $539,219.31, interest $289,219.31"));
    }

    // With extra payments the totals are of different loans: no reason is given for them.
    window()->setLoan(loan, QStringLiteral("$539,226.00"));
    ExtraPaymentsText extras;
    extras.everyPayment = "10";
    window()->setExtraPaymentsText(extras);
    const QString summary = control<QLabel>("summary")->text();
    EXPECT_TRUE(summary.contains("; total paid $")) << summary.toStdString();
    EXPECT_FALSE(summary.contains("calculator's")) << summary.toStdString();
}

// The fields changed after the schedule was opened: a note says it is of the loan last
// calculated, until a Calculate shows the fields' loan.
TEST_F(ScheduleWindowTest, ANoteMarksTheScheduleWhileTheFieldsHoldAnotherLoan) {
    calculatePayment();
    pressCtrlT();
    auto* note = control<QLabel>("outdatednote");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisibleTo(window()));

    replace(ui().amted, "200000");
    EXPECT_TRUE(note->isVisibleTo(window()));
    EXPECT_EQ(note->text(), messages::kScheduleOutdated.text);
    QTest::mouseClick(ui().calcbutton, Qt::LeftButton);
    EXPECT_FALSE(note->isVisibleTo(window()));
    EXPECT_EQ(model().rowTexts(0).at(2), "$1,000.00");

    // Another frequency is another loan too; the calculator itself looks as it did.
    QTest::mouseClick(ui().weeklyrb, Qt::LeftButton, {}, QPoint(8, ui().weeklyrb->height() / 2));
    EXPECT_TRUE(note->isVisibleTo(window()));
    EXPECT_EQ(form->size(), QSize(371, 490));
}

// Payment 120 current: the yearly view lands on year 10, and back on payment 120; year 5 chosen
// there, back on its first payment, 49.
TEST_F(ScheduleWindowTest, SwitchingViewsKeepsTheCurrentPaymentOrItsYear) {
    calculatePayment();
    pressCtrlT();
    auto* table = control<ScheduleTable>("scheduletable");
    table->setCurrentIndex(table->model()->index(119, 1));
    // The table keeps the place while another control has the keyboard.
    const auto current = [table] {
        return table->model()->index(table->place().row(), 0).data().toString();
    };

    window()->setView(ScheduleView::Yearly);
    EXPECT_EQ(current(), "10");
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
    window()->setView(ScheduleView::Payments);
    EXPECT_EQ(current(), "120");

    window()->setView(ScheduleView::Yearly);
    table->setCurrentIndex(table->model()->index(4, 0));
    QRadioButton* every = control<QRadioButton>("everypaymentrb");
    QTest::mouseClick(every, Qt::LeftButton, {}, QPoint(8, every->height() / 2));
    EXPECT_EQ(current(), "49");
}

TEST_F(ScheduleWindowTest, BothWindowsAreWindowsToScreenReadersNamedByTheirTitles) {
    calculatePayment();
    pressCtrlT();
    for (QWidget* shown : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(window())}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Window) << shown->windowTitle().toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), shown->windowTitle());
    }
}

// The years' scale of the 30-year loan runs from 0 to 30 in steps of 5, so a third of the plot's
// width is 10 years: payment 120, which ends year 10.
TEST_F(ScheduleWindowTest, TheChartTellsTheValuesOfThePaymentUnderTheMouse) {
    calculatePayment();
    pressCtrlT();
    auto* chart = control<ScheduleChart>("schedulechart");
    // Beside the centred calculator the window opens narrower than this.
    window()->resize(1200, window()->height());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    const QRectF plot = chart->plotArea();
    ASSERT_GT(plot.width(), 360) << "at least a pixel per payment";
    struct Row {
        double yearsAcross;
        QString tooltip;
    };
    const Row rows[] = {
        {0,
         "Before the first payment\nBalance: $100,000.00\nInterest paid: $0.00\n"
         "Principal paid: $0.00"},
        // 120 x $599.55 = $71,946.00 paid, $83,685.79 still owed.
        {10,
         "After payment 120 (year 10)\nBalance: $83,685.79\nInterest paid: $55,631.79\n"
         "Principal paid: $16,314.21"},
        {30,
         "After payment 360 (year 30)\nBalance: $0.00\nInterest paid: $115,838.45\n"
         "Principal paid: $100,000.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.yearsAcross);
        const QPoint rest(qRound(plot.left() + plot.width() * row.yearsAcross / 30),
                          qRound(plot.center().y()));
        QTest::mouseMove(chart, rest);
        QHelpEvent hover(QEvent::ToolTip, rest, chart->mapToGlobal(rest));
        QApplication::sendEvent(chart, &hover);
        EXPECT_EQ(QToolTip::text(), row.tooltip);
        QToolTip::hideText();
    }
    EXPECT_EQ(model().rowTexts(119).at(4), "$83,685.79");
    EXPECT_EQ(chart->valuesAt(QPoint(1, 1)), "");
}

// The model shows a schedule the window owns: the views must be told before it changes.
TEST_F(ScheduleWindowTest, TheModelShowsTheOldScheduleUntilItAnnouncesTheReset) {
    calculatePayment();
    pressCtrlT();
    ScheduleModel* shown = window()->findChild<ScheduleModel*>();
    ASSERT_NE(shown, nullptr);
    // What a view could read as each reset is announced: the headers, the last row, the rows.
    QList<QStringList> seenBeforeResets;
    const QObject watcher;  // ends the connection before the list goes
    QObject::connect(shown, &QAbstractItemModel::modelAboutToBeReset, &watcher, [&] {
        seenBeforeResets.append(shown->headers() + shown->rowTexts(shown->rowCount() - 1) +
                                QStringList{QString::number(shown->rowCount())});
    });

    calculatePayment("50000");
    ASSERT_FALSE(seenBeforeResets.empty());
    EXPECT_EQ(seenBeforeResets.front(),
              QStringList({"No.", "Payment", "Interest", "Principal", "Balance", "360", "$600.00",
                           "$2.99", "$597.01", "$0.00", "360"}));
    EXPECT_EQ(model().rowTexts(0).at(1), "$299.78");

    // A date adds a column: still the old headers when the first reset is announced.
    seenBeforeResets.clear();
    window()->setFirstPaymentDate(CivilDate{2028, 1, 31});
    ASSERT_FALSE(seenBeforeResets.empty());
    EXPECT_EQ(seenBeforeResets.front().mid(0, 5),
              QStringList({"No.", "Payment", "Interest", "Principal", "Balance"}));
    EXPECT_EQ(model().headers().at(1), "Date");
}

// Qt's own checks of a model's answers and signals, over both views, a change of loan and dates.
TEST_F(ScheduleWindowTest, TheModelKeepsQtsItemModelContract) {
    calculatePayment();
    pressCtrlT();
    QAbstractItemModelTester tester(window()->findChild<ScheduleModel*>(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    window()->setView(ScheduleView::Yearly);
    EXPECT_EQ(model().rowCount(), 30);
    window()->setFirstPaymentDate(CivilDate{2028, 1, 31});
    EXPECT_EQ(model().headers().at(2), "Dates");
    calculatePayment("200000");
    EXPECT_EQ(model().rowTexts(0).at(3), "$14,389.20");
    window()->setView(ScheduleView::Payments);
    EXPECT_EQ(model().rowCount(), 360);
    window()->setFirstPaymentDate(std::nullopt);
    EXPECT_EQ(model().columnCount(), 5);
}

// The chart's ticks fall on 1, 2 or 5 times a power of ten, at most about `parts` of them.
TEST(ScheduleChartTicks, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    struct Row {
        double span;
        int parts;
        double step;
    };
    const Row rows[] = {{250000, 5, 50000}, {100000, 5, 20000}, {30, 8, 5}, {25, 8, 5},
                        {1, 8, 0.2},        {0.45, 5, 0.1},     {7, 8, 1},  {120, 8, 20},
                        {0, 5, 1},          {-3, 5, 1},         {10, 0, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.span << " in " << row.parts);
        EXPECT_DOUBLE_EQ(niceStep(row.span, row.parts), row.step);
    }
}

}  // namespace
}  // namespace plimsa
