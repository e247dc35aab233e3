// One step of resizing the payment schedule window that holds the largest schedule the program
// makes (100,000 weekly payments): the new size laid out and the whole window drawn, as a drag of
// its edge does it step by step. Google Benchmark; run it on a screen of its own, e.g.
//   QT_QPA_PLATFORM=offscreen build/bench/schedule_window/plimsa_schedule_resize_bench
// or under Xvfb. The chart draws what fits its pixels, so a step should stay within a frame
// (16 ms) however long the schedule is.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "platform/regional_formats.h"
#include "schedule/schedule_window.h"

namespace {

// $100,000 repaid at $1.00 a week, at a rate whose weekly interest rounds to no cent: exactly
// the 100,000 payments the schedule allows.
const plimsa::Loan kLargest{100000, 0.0001, 1.00, std::nullopt, plimsa::Period::Weekly, {}};

// The window at every other width of a drag from 1,300 to 1,700 pixels and back, each step 7
// pixels from the last, so no step finds the chart's lines chosen for its width already.
void ResizeStepOfTheLargestSchedule(benchmark::State& state) {
    plimsa::ScheduleWindow window(plimsa::userFormatSettings());
    window.setLoan(kLargest);
    if (!window.outcome().schedule) {
        state.SkipWithError("no schedule for the largest loan");
        return;
    }
    window.resize(1300, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not come up");
        return;
    }
    int width = 1300;
    int step = 7;
    for (auto _ : state) {
        if (width + step > 1700 || width + step < 1300) {
            step = -step;
        }
        width += step;
        window.resize(width, 800);
        QApplication::sendPostedEvents();  // the layout follows the new size
        const QPixmap drawn = window.grab();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["payments"] = static_cast<double>(window.outcome().schedule->rows.size());
}
BENCHMARK(ResizeStepOfTheLargestSchedule)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
