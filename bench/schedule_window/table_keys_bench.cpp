// A key typed into the payment schedule's table of about 99,000 rows, the largest the program
// makes, with the repaint it causes: a letter and a digit (which a type-ahead search would look
// for in every row), and the moves the table keeps (arrows, Page Down, End). Each should cost
// well under a frame (16 ms). Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says other.
// Usage: plimsa_table_keys_bench [Google Benchmark options]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "schedule/schedule_model.h"
#include "schedule/schedule_table.h"
#include "schedule/schedule_window.h"
#include "tests/support/format_settings.h"

namespace {

// $100,000 at 0.01 % paid back at $1.11 a week, the years solved for: about 99,000 payments.
plimsa::Loan largestLoan() {
    plimsa::Loan loan;
    loan.amountUnits = 100000;
    loan.annualRate = 0.01;
    loan.paymentUnits = 1.11;
    loan.period = plimsa::Period::Weekly;
    return loan;
}

// One window for every benchmark, built on first use: the schedule shown, the table focused on
// a row in the middle.
plimsa::ScheduleTable& shownTable() {
    static const auto window = [] {
        auto built = std::make_unique<plimsa::ScheduleWindow>(plimsa::test_support::kUnitedStates);
        built->setLoan(largestLoan());
        built->show();
        QApplication::setActiveWindow(built.get());
        (void)QTest::qWaitForWindowExposed(built.get());
        return built;
    }();
    auto* table = window->findChild<plimsa::ScheduleTable*>();
    table->setFocus();
    return *table;
}

void typeInto(benchmark::State& state, Qt::Key key) {
    plimsa::ScheduleTable& table = shownTable();
    const int rows = table.model()->rowCount();
    table.setCurrentIndex(table.model()->index(rows / 2, 0));
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(&table, key);
        QApplication::processEvents();
        // The moves stay within the table: End runs to the last row once, Down steps on.
        if (table.currentIndex().row() >= rows - 1) {
            state.PauseTiming();
            table.setCurrentIndex(table.model()->index(rows / 2, 0));
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["rows"] = rows;
}

}  // namespace

BENCHMARK_CAPTURE(typeInto, letter, Qt::Key_X)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(typeInto, digit, Qt::Key_7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(typeInto, down, Qt::Key_Down)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(typeInto, page_down, Qt::Key_PageDown)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(typeInto, end, Qt::Key_End)->Unit(benchmark::kMillisecond)->UseRealTime();
