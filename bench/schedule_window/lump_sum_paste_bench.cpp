// Two columns of 1,000 lump sums pasted into the payment schedule window's list with Ctrl+V, with
// all it causes: 1,000 rows added, the plan read, the schedule of 1,560 weekly payments rebuilt
// with them, each row's note set and the window repainted. The goal is a second at most. Runs on
// Qt's offscreen platform unless QT_QPA_PLATFORM says other.
// Usage: plimsa_lump_sum_paste_bench [Google Benchmark options]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPixmap>
#include <QTableWidget>
#include <QTest>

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

// A spreadsheet's two columns: $5.00 at each of the payments 1 to 1,000.
QString thousandLumpSums() {
    QString text;
    for (int payment = 1; payment <= 1000; ++payment) {
        text += QString::number(payment) + QStringLiteral("\t5.00\n");
    }
    return text;
}

// Each paste starts from an empty list, emptied outside the timing.
void pasteThousandLumpSums(benchmark::State& state) {
    plimsa::ScheduleWindow window(plimsa::test_support::kUnitedStates);
    window.setLoan(weeklyLoan());
    window.showExtraPayments(true);
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
    auto* list = window.findChild<QTableWidget*>(QStringLiteral("lumpsumtable"));
    QApplication::clipboard()->setText(thousandLumpSums());
    for (auto _ : state) {
        state.PauseTiming();
        window.setExtraPaymentsText({});
        list->setFocus();
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        benchmark::DoNotOptimize(window.grab());
    }
    if (!window.outcome().schedule || !window.outcome().schedule->extras ||
        window.outcome().schedule->loan.extras.lumpSums.size() != 1000) {
        state.SkipWithError("the paste did not reach the schedule");
    }
    state.counters["rows"] = list->rowCount();
}

}  // namespace

BENCHMARK(pasteThousandLumpSums)->Unit(benchmark::kMillisecond)->UseRealTime();
