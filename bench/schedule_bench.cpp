// Speed of the payment schedule: the 30-year weekly loan (1,560 rows), built from plain terms
// with and without payment dates, from the calculated fields as the window builds it, with
// extra payments of every kind and with rate changes besides; and the APR's search.

#include <benchmark/benchmark.h>

#include "calc/apr.h"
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

// Every kind of extra payment with ten lump sums, half at payment numbers and half at dates, in
// both of their effects (0: shorten the term, 1: lower the payment).
Loan withEveryKindOfExtra(ExtraEffect effect) {
    Loan loan = kWeekly;
    loan.firstPaymentDate = CivilDate{2027, 1, 4};
    loan.extras.everyPayment = 1000;
    loan.extras.everyPaymentFrom = 10;
    loan.extras.everyYear = 100000;
    loan.extras.effect = effect;
    for (int i = 0; i < 5; ++i) {
        loan.extras.lumpSums.push_back({100 + 150 * i, 250000});
        loan.extras.lumpSums.push_back({CivilDate{2029 + 3 * i, 6, 1}, 300000});
    }
    return loan;
}

ExtraEffect extraEffectOf(const benchmark::State& state) {
    return state.range(0) == 0 ? ExtraEffect::ShortenTerm : ExtraEffect::LowerPayment;
}

// The schedule with the extras and the one without, for the savings.
void BM_Schedule30YearsWeeklyWithExtras(benchmark::State& state) {
    const Loan loan = withEveryKindOfExtra(extraEffectOf(state));
    for (auto _ : state) {
        const ScheduleOutcome outcome = buildSchedule(loan);
        benchmark::DoNotOptimize(outcome.schedule->extras->savings.interest);
    }
}
BENCHMARK(BM_Schedule30YearsWeeklyWithExtras)->Arg(0)->Arg(1);

// The same with ten rate changes every three years, half at payment numbers and half at dates,
// each recomputing the payment: the loan without changes and extras is walked as well, for the
// payments a recomputed one is spread over.
void BM_Schedule30YearsWeeklyWithExtrasAndRateChanges(benchmark::State& state) {
    Loan loan = withEveryKindOfExtra(extraEffectOf(state));
    for (int i = 0; i < 5; ++i) {
        loan.rateChanges.changes.push_back({130 + 312 * i, 6.5 + 0.25 * i});
        loan.rateChanges.changes.push_back({CivilDate{2030 + 6 * i, 3, 1}, 5.5 + 0.25 * i});
    }
    for (auto _ : state) {
        const ScheduleOutcome outcome = buildSchedule(loan);
        benchmark::DoNotOptimize(outcome.schedule->extras->savings.interest);
    }
}
BENCHMARK(BM_Schedule30YearsWeeklyWithExtrasAndRateChanges)->Arg(0)->Arg(1);

// The APR's cost alone: its search over the 1,560 payments of a schedule with both fees.
void BM_Apr30YearsWeekly(benchmark::State& state) {
    Loan loan = kWeekly;
    loan.fees = Fees{400000, 500};
    const Schedule schedule = *buildSchedule(loan).schedule;
    for (auto _ : state) {
        benchmark::DoNotOptimize(annualPercentageRate(schedule));
    }
}
BENCHMARK(BM_Apr30YearsWeekly);

}  // namespace
}  // namespace plimsa
