// A text the windows show without looking up its translation is found: under a translation that
// marks every text it is asked for, every caption, title, tip, accessible text, placeholder and
// heading of the three windows, the chart's texts and the boxes must come out marked. Data are
// not looked up and need no mark: numbers, amounts, dates, addresses, the version, the values of
// the fields.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <string>

#include "calc/messages.h"
#include "platform/message_box.h"
#include "platform/message_text.h"
#include "schedule/schedule_chart.h"
#include "tests/support/three_windows.h"
#include "tests/support/window_fixture.h"
#include "tests/window/shown_texts.h"

namespace plimsa {
namespace {

const QString kMarkOpen = QStringLiteral("\u2039");
const QString kMarkClose = QStringLiteral("\u203a");

// Gives every text its own English words between marks; access keys and "%1" stay as they are,
// so that the texts work as translations do.
class MarkingTranslator : public QTranslator {
  public:
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        // Qt looks up which way its windows run; that is a setting, not a text.
        if (source == nullptr || *source == '\0' || qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0) {
            return {};
        }
        return kMarkOpen + QString::fromUtf8(source) + kMarkClose;
    }
    bool isEmpty() const override { return false; }
};

// The engine's messages as the windows have them worded: through Qt's translators.
std::string markedMessage(const Message& message) {
    return messageText(message).toStdString();
}
std::string markedCountedMessage(const Message& message, int count) {
    return QCoreApplication::translate(message.context, message.text, nullptr, count).toStdString();
}

// What is left of a text without its marked parts; a marked text filled into another one is
// taken out with it.
QString unmarkedPart(QString text) {
    static const QRegularExpression marked(kMarkOpen + QStringLiteral("[^") + kMarkOpen +
                                           kMarkClose + QStringLiteral("]*") + kMarkClose);
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(marked);
    }
    return text;
}

class TextsWithoutTranslation : public test_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        QCoreApplication::installTranslator(&translator_);
        setMessageTranslator(&markedMessage, &markedCountedMessage);
        ASSERT_NO_FATAL_FAILURE(windows.open(settings));
    }
    void TearDown() override {
        windows.calculator.reset();
        windows.about.reset();
        QCoreApplication::removeTranslator(&translator_);
        setMessageTranslator(nullptr, nullptr);
        WindowTest::TearDown();
    }

    static void expectMarked(const QString& place, const QString& text) {
        if (!test_support::isData(unmarkedPart(text))) {
            ADD_FAILURE() << place.toStdString()
                          << " shows a text without its translation: " << text.toStdString();
        }
    }

    void expectEveryShownTextMarked(const QWidget& window) {
        for (const test_support::ShownText& text : test_support::shownTexts(window)) {
            expectMarked(text.place, text.text);
        }
    }

    test_support::ThreeWindows windows;

  private:
    MarkingTranslator translator_;
};

TEST_F(TextsWithoutTranslation, EveryTextOfTheWindowsAndTheirBoxesIsLookedUp) {
    for (const QWidget* window : windows.all()) {
        expectEveryShownTextMarked(*window);
    }
    const auto* chart = windows.schedule->findChild<ScheduleChart*>();
    ASSERT_NE(chart, nullptr);
    expectMarked(QStringLiteral("chart: text alternative"), chart->textAlternative());
    expectMarked(QStringLiteral("chart: cursor"), chart->cursorValues());
    const QString tip = chart->valuesAt(chart->plotArea().center().toPoint());
    ASSERT_FALSE(tip.isEmpty());
    expectMarked(QStringLiteral("chart: tool tip"), tip);

    // The boxes: their title, the About window's help, the calculator's message for an entry
    // it cannot work with.
    expectMarked(QStringLiteral("box title"), applicationTitle());
    windows.about->controls().Button1->click();
    const Ui::TForm1& calculator = windows.calculator->controls();
    calculator.rateed->setText(QStringLiteral("0"));
    calculator.calcbutton->click();
    ASSERT_EQ(captured.messages().size(), 2);
    for (const QString& message : captured.messages()) {
        expectMarked(QStringLiteral("message box"), message);
    }
    // An entry that is no number at all: the error box.
    calculator.rateed->setText(QStringLiteral("6"));
    calculator.yred->setText(QStringLiteral("5 years"));
    calculator.calcbutton->click();
    ASSERT_EQ(captured.errors().size(), 1);
    expectMarked(QStringLiteral("error box"), captured.errors().constFirst());
}

TEST_F(TextsWithoutTranslation, TheScheduleWindowsOtherViewsNotesAndProblemsAreLookedUp) {
    ScheduleWindow& schedule = *windows.schedule;
    schedule.setView(ScheduleView::Yearly);
    schedule.setFirstPaymentDate(CivilDate{2027, 1, 15});
    // A change in the calculator makes the schedule one of the loan last calculated.
    windows.calculator->controls().amted->setText(QStringLiteral("90000"));
    ExtraPaymentsText faulty;
    faulty.everyPayment = "-5";
    schedule.setExtraPaymentsText(faulty);
    expectEveryShownTextMarked(schedule);

    ExtraPaymentsText neverReached;
    neverReached.lumpSums = {{"2100-01-01", "100"}};
    schedule.setExtraPaymentsText(neverReached);
    schedule.setView(ScheduleView::Payments);
    expectEveryShownTextMarked(schedule);
}

}  // namespace
}  // namespace plimsa
