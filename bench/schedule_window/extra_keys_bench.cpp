// A key typed into a field of the payment schedule window's plan, with all it causes: the plan
// read, the schedule of 1,560 weekly payments rebuilt, the table (which gains or keeps its Extra
// or Rate column) and the chart repainted. Into an extra payment's field; into a rate change's
// rate, which the list takes when the edit is committed; and into a fee, which brings the APR's
// search. Each should cost under a frame (16 ms). Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM says other.
// Usage: plimsa_extra_keys_bench [Google Benchmark options]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "schedule/schedule_model.h"
#include "schedule/schedule_window.h"
#include "tests/support/format_settings.h"

namespace {

// $100,000 at 6 % over 30 years, weekly: 1,560 payments of $138.26.
plimsa::Loan weeklyLoan() {
    plimsa::Loan loan;
    loan.amountUnits = 100000;
    loan.annualRate = 6;
    loan.paymentUnits = 138.26;
    loan.years = 30;
    loan.period = plimsa::Period::Weekly;
    return loan;
}

// The window shown with the extra payments' fields open, the amount with every payment empty
// and holding the keyboard.
QLineEdit& everyPaymentField(plimsa::ScheduleWindow& window) {
    window.setLoan(weeklyLoan());
    window.showExtraPayments(true);
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("everypaymented"));
    field->setFocus();
    QApplication::processEvents();
    return *field;
}

// A digit typed into the empty field, then taken back with Backspace: each key changes the plan,
// so each rebuilds the schedule, and the Extra column comes and goes: 1,560 payments without the
// extra, some 1,480 with $5 a week.
void typeIntoEveryPayment(benchmark::State& state) {
    plimsa::ScheduleWindow window(plimsa::test_support::kUnitedStates);
    QLineEdit& field = everyPaymentField(window);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(&field, typed ? Qt::Key_Backspace : Qt::Key_5);
        QApplication::processEvents();
        typed = !typed;
    }
    state.counters["rows"] = window.model().rowCount();
}

// The window shown with the rate changes and fees open.
void showLoanChanges(plimsa::ScheduleWindow& window) {
    window.setLoan(weeklyLoan());
    window.showLoanChanges(true);
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
}

// A rate change at payment 261 whose rate is typed as 7.5 and 7.25 in turn, each edit committed:
// the payment is recomputed there, and the table shows each payment's rate.
void typeARateChangesRate(benchmark::State& state) {
    plimsa::ScheduleWindow window(plimsa::test_support::kUnitedStates);
    showLoanChanges(window);
    auto* list = window.findChild<QTableWidget*>(QStringLiteral("ratechangetable"));
    // Add makes the row with its cells; the edits go straight into them.
    window.findChild<QPushButton*>(QStringLiteral("addratebutton"))->click();
    QApplication::processEvents();
    const int row = list->rowCount() - 1;
    list->item(row, 0)->setText(QStringLiteral("261"));
    list->item(row, 1)->setText(QStringLiteral("7.5"));
    QApplication::processEvents();
    bool rise = false;
    for (auto _ : state) {
        list->item(row, 1)->setText(rise ? QStringLiteral("7.5") : QStringLiteral("7.25"));
        QApplication::processEvents();
        rise = !rise;
    }
    state.counters["rows"] = window.model().rowCount();
    // The payment the change took effect from, so that a run that changed nothing shows.
    const auto& changes = window.outcome().schedule->rateChanges;
    state.counters["from"] = changes ? changes->changes.front().fromPayment.value_or(0) : 0;
}

// A digit typed into the fee with every payment and taken back: with the fee the summary gains
// the APR and the total cost.
void typeIntoThePaymentFee(benchmark::State& state) {
    plimsa::ScheduleWindow window(plimsa::test_support::kUnitedStates);
    showLoanChanges(window);
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("paymentfeeed"));
    field->setFocus();
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(field, typed ? Qt::Key_Backspace : Qt::Key_5);
        QApplication::processEvents();
        typed = !typed;
    }
    state.counters["rows"] = window.model().rowCount();
}

}  // namespace

BENCHMARK(typeIntoEveryPayment)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(typeARateChangesRate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(typeIntoThePaymentFee)->Unit(benchmark::kMillisecond)->UseRealTime();
