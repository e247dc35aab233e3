/*
 * Tests the guard that runs an event handler and turns whatever it throws into an error box.
 * runGuarded calls a handler at once and returns whether it finished normally, while guarded wraps
 * one for later use as a signal's slot. CapturedMessages records what would have been shown, with
 * errors and ordinary messages in separate lists, and has to exist before the handler runs.
 */
#include "platform/handler_guard.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "calc/errors.h"
#include "tests/support/capture.h"

namespace plimsa {
namespace {

using test_support::CapturedMessages;

struct EscapingError {
    const char* name;
    // Holds a handler that throws, so one table can cover exceptions of unrelated types, even a
    // plain int.
    std::function<void()> handler;
    QString shown;
};

// The rows fit one rule for the closing full stop: it is added when the last character sorts after
// it. The "1" of "InterestRate1" does, so a stop follows; the ")" of "Rate (%)" sorts before it
// and "." is equal, so both stay as they are. An empty message stays empty.
TEST(HandlerGuard, AnEscapingErrorIsShownOnceInTheDefaultErrorBox) {
    const EscapingError rows[] = {
        {"conversion error",
         [] { throw EConvertError("'abc' is not a valid floating point value"); },
         "'abc' is not a valid floating point value."},
        {"arithmetic overflow", [] { throw EOverflow(); }, "Floating point overflow."},
        {"solver error", [] { throw EInvalidArgument("InterestRate1"); }, "InterestRate1."},
        {"message ending in a full stop", [] { throw EMathError("Stop."); }, "Stop."},
        {"message ending before the full stop", [] { throw EMathError("Rate (%)"); }, "Rate (%)"},
        {"empty message", [] { throw EConvertError(""); }, ""},
        {"standard library error in UTF-8", [] { throw std::runtime_error("Zinssatz ungültig"); },
         QString::fromUtf8("Zinssatz ungültig.")},
        {"not an exception class", [] { throw 42; }, "Unknown exception."},
    };
    for (const EscapingError& row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture for each row, so the single error expected below cannot come from an
        // earlier row.
        CapturedMessages captured;
        EXPECT_FALSE(runGuarded(row.handler));
        EXPECT_EQ(captured.errors(), QStringList{row.shown});
        EXPECT_TRUE(captured.messages().isEmpty());
    }
}

TEST(HandlerGuard, AHandlerThatReturnsNormallyShowsNothing) {
    CapturedMessages captured;
    int runs = 0;
    // True reports a normal return; the run count shows that the handler was called once and not
    // repeated.
    EXPECT_TRUE(runGuarded([&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(captured.empty());
}

TEST(HandlerGuard, AMessageShownBeforeTheErrorStaysInOrder) {
    CapturedMessages captured;
    // The handler fails after it has already shown a message, and that message must survive beside
    // the error.
    EXPECT_FALSE(runGuarded([] {
        showMessage("Please enter the loan amount");
        throw EZeroDivide();
    }));
    EXPECT_EQ(captured.messages(), QStringList{"Please enter the loan amount"});
    EXPECT_EQ(captured.errors(), QStringList{"Floating point division by zero."});
}

TEST(HandlerGuard, AButtonWhoseHandlerFailsKeepsTheProgramRunning) {
    CapturedMessages captured;
    QWidget window;
    window.resize(200, 100);
    auto* failing = new QPushButton("Calculate", &window);
    failing->setGeometry(10, 10, 80, 25);
    auto* working = new QPushButton("Clear", &window);
    working->setGeometry(100, 10, 80, 25);
    int failingRuns = 0;
    int workingRuns = 0;
    // An exception must not travel out of a slot into Qt's event loop, so the wrapper has to catch
    // it within the slot.
    QObject::connect(failing, &QPushButton::clicked, &window, guarded([&failingRuns] {
                         ++failingRuns;
                         throw EConvertError("'x' is not a valid floating point value");
                     }));
    QObject::connect(working, &QPushButton::clicked, &window,
                     guarded([&workingRuns] { ++workingRuns; }));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The failing button is pressed again after the working one, which shows that an error neither
    // disconnects its handler nor affects the other button.
    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(working, Qt::LeftButton);
    QTest::mouseClick(failing, Qt::LeftButton);

    EXPECT_EQ(failingRuns, 2);
    EXPECT_EQ(workingRuns, 1);
    EXPECT_EQ(captured.errors(), QStringList({"'x' is not a valid floating point value.",
                                              "'x' is not a valid floating point value."}));
    // The event loop goes on: a queued event is still delivered.
    bool delivered = false;
    QTimer::singleShot(0, &window, [&delivered] { delivered = true; });
    EXPECT_TRUE(QTest::qWaitFor([&delivered] { return delivered; }));
}

}  // namespace
}  // namespace plimsa
