// Speed of the payment schedule: the 30-year weekly loan (1,560 rows), built from plain terms
// with and without payment dates, and from the calculated fields as the window builds it.

#include <benchmark/benchmark.h>

#include "calc/calculate.h"
#include "calc/memory_entries.h"
#include "calc/schedule.h"
#include "calc/schedule_entries.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

const Loan kWeekly{100000, 6, 138.26, 30, Period::Weekly, {}};

void BM_Schedule30YearsWeekly(benchmark::State& state) {
    for (auto _ : state) {
        const ScheduleOutcome outcome = buildSchedule(kWeekly);
        benchmark::DoNotOptimize(outcome.schedule->totals.interest);
    }
}
BENCHMARK(BM_Schedule30YearsWeekly);

void BM_Schedule30YearsWeeklyDated(benchmark::State& state) {
    Loan dated = kWeekly;
    dated.firstPaymentDate = CivilDate{2027, 1, 4};
    for (auto _ : state) {
        const ScheduleOutcome outcome = buildSchedule(dated);
        benchmark::DoNotOptimize(outcome.schedule->totals.interest);
    }
}
BENCHMARK(BM_Schedule30YearsWeeklyDated);

void BM_Schedule30YearsMonthlyDatedFromFields(benchmark::State& state) {
    const FormatSettings& settings = test_support::kUnitedStates;
    MemoryEntries entries;
    entries.setText(Field::Amount, "$100,000.00");
    entries.setText(Field::Rate, "6.00%");
    entries.setText(Field::Years, "30");
    entries.setSolveFor(SolveFor::Payment);
    entries.setShown(true);
    calculate(entries, settings);
    for (auto _ : state) {
        const ScheduleOutcome outcome =
            scheduleFromEntries(entries, settings, CivilDate{2027, 1, 31});
        benchmark::DoNotOptimize(outcome.schedule->totals.interest);
    }
}
BENCHMARK(BM_Schedule30YearsMonthlyDatedFromFields);

}  // namespace
}  // namespace plimsa
