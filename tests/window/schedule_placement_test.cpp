// Where the payment schedule window opens on a 1920 x 1080 screen, on which the calculator window
// opens centred, and how it keeps its place and size between runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "app/mainform.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_opener.h"
#include "schedule/schedule_text.h"
#include "schedule/schedule_window.h"
#include "schedule/schedule_window_store.h"
#include "tests/support/format_settings.h"
#include "tests/support/schedule_opening.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

class SchedulePlacementTest : public test_support::WindowTest {
  protected:
    void TearDown() override {
        form.reset();
        WindowTest::TearDown();
    }

    // A start of the program that calculates the payment of `amount` at 6 % over 30 years and
    // opens its schedule with Ctrl+T.
    void startAndOpenTheSchedule(const QString& amount = QStringLiteral("100000")) {
        form = std::make_unique<TForm1>(settings);
        ASSERT_NO_FATAL_FAILURE(test_support::calculateAndOpenTheSchedule(*form, amount));
    }

    void closeTheSchedule() const {
        window()->findChild<QPushButton*>(QStringLiteral("closebutton"))->click();
    }

    ScheduleWindow* window() const { return form->findChild<ScheduleOpener*>()->window(); }

    // The window lies on the screen, beside the calculator on its right.
    void expectBesideTheCalculator() const {
        const QRect calculator = form->frameGeometry();
        const QRect schedule = window()->frameGeometry();
        EXPECT_FALSE(schedule.intersects(calculator));
        EXPECT_EQ(schedule.left(), calculator.right() + 1);
        EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(schedule));
    }

    static QString perUserFile() { return SettingsStore::location(SettingsStore::Scope::User); }

    std::unique_ptr<TForm1> form;
};

TEST_F(SchedulePlacementTest, ItOpensBesideTheCalculatorNotOnIt) {
    startAndOpenTheSchedule();
    expectBesideTheCalculator();
    // Closed and opened again in the same run, it stays where it was.
    window()->move(window()->pos() + QPoint(-20, 30));
    const QPoint moved = window()->pos();
    closeTheSchedule();
    ASSERT_FALSE(window()->isVisible());
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(window()->pos(), moved);
}

// Closed, or still open when the program ends: the next run opens it where it was left, as
// large. Both kept in the per-user store beside the calculator's eight values (here the
// per-user store holds those too), which come back as they were.
TEST_F(SchedulePlacementTest, ItComesBackWhereItWasLeftAsLarge) {
    blockMachineWideStore();
    startAndOpenTheSchedule();
    const QSize larger = window()->minimumSizeHint() + QSize(41, 33);
    window()->move(30, 40);
    window()->resize(larger);
    closeTheSchedule();
    form.reset();

    startAndOpenTheSchedule();
    EXPECT_EQ(window()->pos(), QPoint(30, 40));
    EXPECT_EQ(window()->size(), larger);
    window()->move(1200, 500);
    form.reset();

    startAndOpenTheSchedule();
    EXPECT_EQ(window()->pos(), QPoint(1200, 500));
    EXPECT_EQ(window()->size(), larger);
    EXPECT_EQ(form->controls().amted->text(), "$100,000.00");
    form.reset();
    const QSettings stored(perUserFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Amt").toString(), "$100,000.00");
    EXPECT_EQ(stored.value("ScheduleWindow/Left").toString(), "1200");
}

// The view, the first payment date and the extra payments as typed, their fields shown, come
// back in the next run; the calculator's eight values beside them are as the calculator left
// them.
TEST_F(SchedulePlacementTest, ItsViewDateAndExtraPaymentsComeBackInTheNextRun) {
    blockMachineWideStore();
    startAndOpenTheSchedule();
    ExtraPaymentsText extras;
    extras.everyPayment = "$100.00";
    extras.everyPaymentFrom = "13";
    extras.everyYear = "1,000";
    extras.everyYearAt = "6";
    extras.lumpSums = {{"24", "5000"}, {"2031-03-01", "2,500.50"}, {"36", ""}};
    extras.effect = ExtraEffect::LowerPayment;
    window()->setView(ScheduleView::Yearly);
    window()->setFirstPaymentDate(CivilDate{2030, 1, 15});
    window()->setExtraPaymentsText(extras);
    window()->showExtraPayments(true);
    const ScheduleOutcome shown = window()->outcome();
    ASSERT_TRUE(shown.schedule && shown.schedule->extras);
    closeTheSchedule();
    form.reset();

    startAndOpenTheSchedule();
    EXPECT_EQ(window()->model().view(), ScheduleView::Yearly);
    EXPECT_EQ(window()->firstPaymentDate(), (CivilDate{2030, 1, 15}));
    // Each entry in the region's writing of the amount or date it held.
    const ExtraPaymentsText back = window()->extraPaymentsText();
    EXPECT_EQ(back.everyPayment, "100.00");
    EXPECT_EQ(back.everyPaymentFrom, extras.everyPaymentFrom);
    EXPECT_EQ(back.everyYear, "1000.00");
    EXPECT_EQ(back.everyYearAt, extras.everyYearAt);
    const std::vector<LumpSumText> lumpSums{
        {"24", "5000.00"}, {dateText(CivilDate{2031, 3, 1}).toStdString(), "2500.50"}, {"36", ""}};
    EXPECT_EQ(back.lumpSums, lumpSums);
    EXPECT_EQ(back.effect, ExtraEffect::LowerPayment);
    EXPECT_TRUE(window()->extraPaymentsShown());
    EXPECT_EQ(window()->outcome().schedule->rows, shown.schedule->rows);
    form.reset();

    const QSettings stored(perUserFile(), QSettings::IniFormat);
    for (const auto& [name, value] :
         {std::pair{"Amt", "$100,000.00"}, {"Rate", "6.00%"}, {"Payment", "$599.55"}}) {
        EXPECT_EQ(stored.value(name).toString(), value) << name;
    }
    EXPECT_EQ(stored.value("ScheduleWindow/ExtraEveryPayment").toString(), "100.00");
    EXPECT_EQ(stored.value("ScheduleWindow/ExtraLumpSums/2/At").toString(), "2031-03-01");
}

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

// A plan kept under one region reads under another as the same plan: a German "1.234,50" is no
// American amount, nor "15.06.2030" an American date, yet the schedule comes back as it was.
TEST_F(SchedulePlacementTest, APlanKeptUnderOneRegionReadsTheSameUnderAnother) {
    startAndOpenTheSchedule();
    const Loan loan = *window()->loan();
    form.reset();
    struct Region {
        const char* locale;
        FormatSettings settings;
        ExtraPaymentsText typed;
    };
    ExtraPaymentsText german;
    german.everyPayment = "1.234,50";
    german.everyPaymentFrom = "1.000";
    german.everyYear = "2.000";
    german.lumpSums = {{"15.06.2030", "10.000,25"}, {"24", "500"}, {"abc", "7x"}};
    ExtraPaymentsText american;
    american.everyPayment = "1,234.50";
    american.everyPaymentFrom = "1,000";
    american.everyYear = "2,000";
    american.lumpSums = {{"6/15/2030", "10,000.25"}, {"24", "500"}, {"abc", "7x"}};
    const Region germany{"de_DE", test_support::kGermany, german};
    const Region unitedStates{"en_US", test_support::kUnitedStates, american};
    for (const auto& [from, to] : {std::pair{germany, unitedStates}, {unitedStates, germany}}) {
        SCOPED_TRACE(std::string(from.locale) + " to " + to.locale);
        ExtraPaymentsText typed = from.typed;
        std::vector<ScheduleRow> rows;
        {
            const DefaultLocale locale(from.locale);
            ScheduleWindow kept(from.settings);
            kept.setFirstPaymentDate(CivilDate{2030, 1, 15});
            kept.setLoan(loan);
            kept.setExtraPaymentsText(typed);
            // The row that does not read is left out, and is kept as it was typed.
            ASSERT_FALSE(kept.outcome().schedule->extras);
            typed.lumpSums.pop_back();
            kept.setExtraPaymentsText(typed);
            ASSERT_TRUE(kept.outcome().schedule->extras);
            rows = kept.outcome().schedule->rows;
            typed.lumpSums.push_back(from.typed.lumpSums.back());
            kept.setExtraPaymentsText(typed);
            keepScheduleWindowChoices(kept);
        }
        const DefaultLocale locale(to.locale);
        ScheduleWindow read(to.settings);
        restoreScheduleWindowChoices(read);
        ExtraPaymentsText back = read.extraPaymentsText();
        EXPECT_EQ(back.lumpSums.back(), from.typed.lumpSums.back());
        back.lumpSums.pop_back();
        read.setExtraPaymentsText(back);
        read.setLoan(loan);
        ASSERT_TRUE(read.outcome().schedule && read.outcome().schedule->extras);
        EXPECT_EQ(read.outcome().schedule->rows, rows);
        const bool comma = to.settings.decimalSeparator == ",";
        EXPECT_EQ(back.everyPayment, comma ? "1234,50" : "1234.50");
        EXPECT_EQ(back.everyYear, comma ? "2000,00" : "2000.00");
        EXPECT_EQ(back.everyPaymentFrom, "1000");
        EXPECT_EQ(back.lumpSums.front().at, to.typed.lumpSums.front().at);
    }
}

// The rate changes and fees come back in the next run, in the region's writing of the run that
// reads them: kept under a German region, read under an American one, the schedule is the same.
// A faulty entry comes back as it was typed; the extra payments beside them are untouched.
TEST_F(SchedulePlacementTest, RateChangesAndFeesComeBackInTheNextRunUnderAnyRegion) {
    startAndOpenTheSchedule();
    const Loan loan = *window()->loan();
    form.reset();
    LoanChangesText german;
    german.rateChanges = {{"61", "7,125 %"}, {"15.06.2030", "6,5"}, {"abc", "9,5"}};
    german.effect = RateChangeEffect::KeepPayment;
    german.startFee = "1.000,50";
    german.paymentFee = "5";
    ExtraPaymentsText extras;
    extras.everyPayment = "100";
    std::vector<ScheduleRow> rows;
    {
        const DefaultLocale locale("de_DE");
        ScheduleWindow kept(test_support::kGermany);
        kept.setFirstPaymentDate(CivilDate{2026, 1, 15});
        kept.setLoan(loan);
        kept.setExtraPaymentsText(extras);
        LoanChangesText sound = german;
        sound.rateChanges.pop_back();
        kept.setLoanChangesText(sound);
        ASSERT_TRUE(kept.outcome().schedule) << kept.outcome().message;
        ASSERT_TRUE(kept.outcome().schedule->rateChanges && kept.outcome().schedule->cost);
        rows = kept.outcome().schedule->rows;
        kept.setLoanChangesText(german);
        kept.showLoanChanges(true);
        keepScheduleWindowChoices(kept);
    }
    const QSettings stored(perUserFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("ScheduleWindow/RateChanges/1/Rate").toString(), "7.125");
    EXPECT_EQ(stored.value("ScheduleWindow/RateChanges/2/At").toString(), "2030-06-15");
    EXPECT_EQ(stored.value("ScheduleWindow/StartFee").toString(), "1000.50");

    const DefaultLocale locale("en_US");
    ScheduleWindow read(test_support::kUnitedStates);
    restoreScheduleWindowChoices(read);
    LoanChangesText back = read.loanChangesText();
    EXPECT_EQ(back.rateChanges,
              (std::vector<RateChangeText>{{"61", "7.125"},
                                           {dateText(CivilDate{2030, 6, 15}).toStdString(), "6.5"},
                                           {"abc", "9.5"}}));
    EXPECT_EQ(back.effect, RateChangeEffect::KeepPayment);
    EXPECT_EQ(back.startFee, "1000.50");
    EXPECT_EQ(back.paymentFee, "5.00");
    EXPECT_TRUE(read.loanChangesShown());
    EXPECT_EQ(read.extraPaymentsText().everyPayment, "100.00");
    back.rateChanges.pop_back();
    read.setLoanChangesText(back);
    read.setLoan(loan);
    ASSERT_TRUE(read.outcome().schedule && read.outcome().schedule->rateChanges);
    EXPECT_EQ(read.outcome().schedule->rows, rows);
}

// Stored changes that make no sense open the window without them, and lose no other choice.
TEST_F(SchedulePlacementTest, StoredJunkInTheChangesLosesNoOtherChoice) {
    const QByteArray junk[] = {
        "RateChanges\\size=1000000\nRateChanges\\1\\At=-4\nRateChanges\\1\\Rate=x\n"
        "RateChangeEffect=Sideways\nLoanChangesShown=yes\n",
        "StartFee=@Variant(\\0\\0\\0\\x7f)\nPaymentFee=-5\n",
    };
    for (const QByteArray& stored : junk) {
        SCOPED_TRACE(stored.toStdString());
        {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(perUserFile()).absolutePath()));
            QFile ini(perUserFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[ScheduleWindow]\nView=Yearly\nPlanForm=2\nExtraEveryPayment=100.00\n" +
                      stored);
        }
        startAndOpenTheSchedule();
        ASSERT_TRUE(window()->outcome().schedule.has_value());
        EXPECT_FALSE(window()->outcome().schedule->rateChanges.has_value());
        EXPECT_FALSE(window()->outcome().schedule->cost.has_value());
        EXPECT_TRUE(window()->outcome().schedule->extras.has_value());
        EXPECT_EQ(window()->model().view(), ScheduleView::Yearly);
        EXPECT_FALSE(window()->loanChangesShown());
        EXPECT_LE(window()->loanChangesText().rateChanges.size(), 100U);
        closeTheSchedule();
        form.reset();
    }
}

// A store written before the plan's portable form holds the entries as typed: they read so.
TEST_F(SchedulePlacementTest, AStoreOfTheEarlierFormReadsAsTyped) {
    {
        QSettings stored(perUserFile(), QSettings::IniFormat);
        stored.beginGroup("ScheduleWindow");
        stored.setValue("ExtraEveryPayment", "$1,234.50");
        stored.setValue("ExtraLumpSums/1/At", "6/15/2030");
        stored.setValue("ExtraLumpSums/1/Amount", "1,000");
        stored.setValue("ExtraLumpSums/size", 1);
    }
    ScheduleWindow read(settings);
    restoreScheduleWindowChoices(read);
    const ExtraPaymentsText back = read.extraPaymentsText();
    EXPECT_EQ(back.everyPayment, "$1,234.50");
    EXPECT_EQ(back.lumpSums, (std::vector<LumpSumText>{{"6/15/2030", "1,000"}}));
}

// Whatever a hand stored in the window's group, it opens: the parts that make no sense read as
// their defaults, and a plan that does not read leaves the schedule without extra payments.
TEST_F(SchedulePlacementTest, StoredJunkOpensTheWindowWithoutExtraPayments) {
    const QByteArray junk[] = {
        "View=@ByteArray(Yearly)\nFirstDate=2030-02-30\nExtraEveryPayment=abc\n",
        "ExtraLumpSums\\size=1000000\nExtraEffect=Sideways\nExtrasShown=yes\n",
        "ExtraEveryPayment=1,000,000\nExtraEveryYearAt=@Variant(\\0\\0\\0\\x7f)\n",
        "ExtraEveryYear=100\nExtraEveryYearAt=99\nExtraLumpSums\\1\\At=-4\n"
        "ExtraLumpSums\\1\\Amount=5\nExtraLumpSums\\size=1\n",
    };
    for (const QByteArray& stored : junk) {
        SCOPED_TRACE(stored.toStdString());
        {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(perUserFile()).absolutePath()));
            QFile ini(perUserFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[ScheduleWindow]\n" + stored);
        }
        startAndOpenTheSchedule();
        ASSERT_TRUE(window()->outcome().schedule.has_value());
        EXPECT_FALSE(window()->outcome().schedule->extras.has_value());
        EXPECT_EQ(window()->model().view(), ScheduleView::Payments);
        EXPECT_EQ(window()->firstPaymentDate(), std::nullopt);
        EXPECT_FALSE(window()->extraPaymentsShown());
        EXPECT_LE(window()->extraPaymentsText().lumpSums.size(), 1U);
        closeTheSchedule();
        form.reset();
    }
}

// A stored entry that cannot be read, of any length, still opens the window: the entry shows as
// it was typed, named with its fault, where the user can mend it.
TEST_F(SchedulePlacementTest, AStoredPlanThatCannotBeReadOpensTheWindowWithTheEntryNamed) {
    const std::string nines(309, '9');
    const struct {
        const char* key;
        const char* named;
    } entries[] = {{"ExtraEveryYearAt", "At payment of the year: "},
                   {"ExtraEveryYear", "Once a year: "},
                   {"ExtraEveryPayment", "With every payment: "}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.key);
        {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(perUserFile()).absolutePath()));
            QFile ini(perUserFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[ScheduleWindow]\nExtraEveryYear=100\n" + QByteArray(entry.key) + "=" +
                      QByteArray::fromStdString(nines) + "\n");
        }
        startAndOpenTheSchedule();
        ASSERT_TRUE(window()->isVisible());
        ASSERT_TRUE(window()->outcome().schedule.has_value());
        EXPECT_FALSE(window()->outcome().schedule->extras.has_value());
        const auto* problem = window()->findChild<QLabel*>(QStringLiteral("extrasproblem"));
        EXPECT_TRUE(problem->text().startsWith(QString::fromLatin1(entry.named)))
            << problem->text().toStdString();
        const ExtraPaymentsText shown = window()->extraPaymentsText();
        EXPECT_TRUE(shown.everyYearAt == nines || shown.everyYear == nines ||
                    shown.everyPayment == nines);
        closeTheSchedule();
        form.reset();
    }
}

TEST_F(SchedulePlacementTest, AKeptPlaceOutOfReachOpensItBesideTheCalculatorInstead) {
    struct Row {
        const char* name;
        QByteArray kept;
        bool besideTheCalculator;
    };
    const Row rows[] = {
        {"wholly off below the right", "Left=2500\nTop=1500\n", true},
        {"wholly off to the left", "Left=-3000\nTop=100\n", true},
        {"49 pixels on at the right", "Left=1871\nTop=100\n", true},
        {"no integer", "Left=1.5e3\nTop=100\n", true},
        {"partly on at the bottom right", "Left=1800\nTop=1000\n", false},
        {"partly off to the left and above", "Left=-500\nTop=-100\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(perUserFile()).absolutePath()));
            QFile ini(perUserFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[ScheduleWindow]\n" + row.kept + "Width=1000\nHeight=600\n");
        }
        startAndOpenTheSchedule();
        if (row.besideTheCalculator) {
            expectBesideTheCalculator();
        } else {
            const QSettings kept(perUserFile(), QSettings::IniFormat);
            EXPECT_EQ(window()->pos(), QPoint(kept.value("ScheduleWindow/Left").toInt(),
                                              kept.value("ScheduleWindow/Top").toInt()));
        }
        closeTheSchedule();
        form.reset();
    }
}

// On a 1366 x 768 screen no side of the centred calculator has room for the schedule: it opens
// wholly on the screen against its edge, narrowed as far as need be, and hides at most a tenth
// of the calculator.
TEST_F(SchedulePlacementTest, OnA1366By768ScreenItHidesAtMostATenthOfTheCalculator) {
    setPrimaryScreenPixelsForTesting(QSize(1366, 768));
    startAndOpenTheSchedule();
    const QRect calculator = form->frameGeometry();
    const QRect schedule = window()->frameGeometry();
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(schedule))
        << schedule.x() << "," << schedule.y() << " " << schedule.width() << "x"
        << schedule.height();
    const QRect hidden = schedule.intersected(calculator);
    EXPECT_LE(qint64{hidden.width()} * hidden.height() * 10,
              qint64{calculator.width()} * calculator.height())
        << hidden.width() << "x" << hidden.height() << " of the calculator hidden";
}

// A size kept from a larger screen, or written by hand, comes back no larger than the screen,
// each side on its own, and is kept so.
TEST_F(SchedulePlacementTest, AStoredSizeLargerThanTheScreenIsShrunkToIt) {
    const struct {
        const char* name;
        QByteArray kept;
        QSize size;
    } rows[] = {
        // The kept size.
        {"both sides", "Width=4864\nHeight=3431\n", QSize(4864, 3431)},
        {"the height alone", "Width=1000\nHeight=3431\n", QSize(1000, 3431)},
        {"the width alone", "Width=32767\nHeight=700\n", QSize(32767, 700)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(perUserFile()).absolutePath()));
            QFile ini(perUserFile());
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[ScheduleWindow]\nLeft=0\nTop=0\n" + row.kept);
        }
        startAndOpenTheSchedule();
        // With its frame, as large as the screen at most.
        const QSize frame = window()->frameGeometry().size() - window()->size();
        const QSize fitted = row.size.boundedTo(QSize(1920, 1080) - frame);
        EXPECT_EQ(window()->size(), fitted);
        EXPECT_EQ(window()->pos(), QPoint(0, 0));
        closeTheSchedule();
        form.reset();
        const QSettings stored(perUserFile(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("ScheduleWindow/Width").toInt(), fitted.width());
        EXPECT_EQ(stored.value("ScheduleWindow/Height").toInt(), fitted.height());
    }
}

// The summary line wraps rather than widen the window for a long amount.
TEST_F(SchedulePlacementTest, ItsSmallestWidthIsTheSameForTheSmallestAndTheLargestLoan) {
    std::vector<int> smallestWidths;
    for (const QString& amount : {QStringLiteral("100"), QStringLiteral("999999999999.99")}) {
        SCOPED_TRACE(amount.toStdString());
        startAndOpenTheSchedule(amount);
        ASSERT_TRUE(window()->outcome().schedule.has_value());
        EXPECT_EQ(window()->findChild<QLabel*>(QStringLiteral("summary"))->text(),
                  window()->summary());
        smallestWidths.push_back(window()->minimumSizeHint().width());
        form.reset();
    }
    EXPECT_EQ(smallestWidths.front(), smallestWidths.back());
}

}  // namespace
}  // namespace plimsa
