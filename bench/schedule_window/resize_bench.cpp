// One step of resizing the payment schedule window that holds the largest schedule the program
// makes (100,000 weekly payments), beside one of 1,560: the new size laid out and the whole
// window drawn, as a drag of its edge does it step by step. Google Benchmark; run it on a screen of
// its own, e.g.
//   QT_QPA_PLATFORM=offscreen build/bench/schedule_window/plimsa_schedule_resize_bench
// or under Xvfb. The chart draws what fits its pixels, so a step should stay within a frame
// (16 ms) however long the schedule is.

#include <benchmark/benchmark.h>

#include <QPixmap>

#include "platform/regional_formats.h"
#include "schedule/schedule_window.h"

namespace {

// $1.00 a week repaid at a rate whose weekly interest rounds to no cent: as many payments as the
// amount has dollars; 100,000 is the most the schedule allows.
plimsa::Loan weeklyDollars(benchmark::State& state) {
    return {static_cast<double>(state.range(0)),
            0.0001,
            1.00,
            std::nullopt,
            plimsa::Period::Weekly,
            {}};
}

// Every other width of a drag from 1,300 to 1,700 pixels and back, each step 7 pixels from the
// last, so no step finds the chart's lines chosen for its width already. The window is not
// shown: on a screen the new size would be painted once by the resize and once more by grab();
// this way a step is what a drag costs, the layout at the new size and one paint of all of it.
void ResizeStep(benchmark::State& state) {
    plimsa::ScheduleWindow window(plimsa::userFormatSettings());
    window.setLoan(weeklyDollars(state));
    if (!window.outcome().schedule) {
        state.SkipWithError("no schedule for the loan");
        return;
    }
    int width = 1300;
    int step = 7;
    window.resize(width, 800);
    benchmark::DoNotOptimize(window.grab());
    for (auto _ : state) {
        if (width + step > 1700 || width + step < 1300) {
            step = -step;
        }
        width += step;
        window.resize(width, 800);
        const QPixmap drawn = window.grab();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["payments"] = static_cast<double>(window.outcome().schedule->rows.size());
}
BENCHMARK(ResizeStep)->Arg(1560)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
