// Speed of the engine's hot paths: reading and writing number text, and whole Calculate runs on
// in-memory fields (the window adds only its widgets' own work).

#include <benchmark/benchmark.h>

#include "calc/calculate.h"
#include "calc/display_formats.h"
#include "calc/memory_entries.h"
#include "calc/number_text.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

// Fixed settings, not the machine's, so the dollar signs, commas and points in the texts below
// read alike everywhere.
const FormatSettings& kSettings = test_support::kUnitedStates;

void BM_NumberConversionOfATypicalEntry(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(textToFloat("599.55", kSettings));
    }
}
BENCHMARK(BM_NumberConversionOfATypicalEntry);

void BM_StrippedReadingOfACurrencyText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(strippedReading("$215,838.19", kSettings));
    }
}
BENCHMARK(BM_StrippedReadingOfACurrencyText);

void BM_CurrencyFormatting(benchmark::State& state) {
    // About 360 payments of $599.55, the total of the loan used below. The L suffix keeps the
    // literal from being rounded to double first.
    const Extended total = 215838.1923L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(currencyFormat(total, kSettings));
    }
}
BENCHMARK(BM_CurrencyFormatting);

// Times a whole run, setup included: the entries are made anew in each pass, so no pass starts
// with the unknown already filled in by the one before. The unknown's text is passed empty.
void runCalculate(benchmark::State& state, SolveFor unknown, const char* amount, const char* rate,
                  const char* payment, const char* years) {
    for (auto _ : state) {
        MemoryEntries entries;
        entries.setText(Field::Amount, amount);
        entries.setText(Field::Rate, rate);
        entries.setText(Field::Payment, payment);
        entries.setText(Field::Years, years);
        entries.setSolveFor(unknown);
        entries.setShown(true);
        calculate(entries, kSettings);
        benchmark::DoNotOptimize(entries.text(Field::InterestPaid));
    }
}

// The three runs share one loan and each blanks a different entry. At 0.5% a month over 360
// months, 500 / (1 - 1.005^-360) gives the $599.55 used below.
void BM_CalculatePayment(benchmark::State& state) {
    runCalculate(state, SolveFor::Payment, "$100,000.00", "6.00%", "", "30");
}
BENCHMARK(BM_CalculatePayment);

// A term exists only because $599.55 exceeds the first month's interest of $500.
void BM_CalculateYears(benchmark::State& state) {
    runCalculate(state, SolveFor::Years, "$100,000.00", "6.00%", "$599.55", "");
}
BENCHMARK(BM_CalculateYears);

// Unlike the payment and the years, the rate has no closed formula in the other three.
void BM_CalculateInterestRate(benchmark::State& state) {
    runCalculate(state, SolveFor::Rate, "$100,000.00", "", "$599.55", "30");
}
BENCHMARK(BM_CalculateInterestRate);

}  // namespace
}  // namespace plimsa
