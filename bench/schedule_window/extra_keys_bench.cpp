// A key typed into an extra payment field of the payment schedule window, with all it causes:
// the plan read, the schedule of 1,560 weekly payments rebuilt, the table (which gains or keeps
// its Extra column) and the chart repainted. Each should cost under a frame (16 ms). Runs on
// Qt's offscreen platform unless QT_QPA_PLATFORM says other.
// Usage: plimsa_extra_keys_bench [Google Benchmark options]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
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

}  // namespace

BENCHMARK(typeIntoEveryPayment)->Unit(benchmark::kMillisecond)->UseRealTime();
