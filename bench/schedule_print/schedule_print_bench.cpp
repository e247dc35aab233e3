// Printing and saving the largest schedule the program makes, 100,000 weekly payments: printed
// to a PDF file (about 2,000 pages) on the offscreen platform, and written as CSV. Counters: the
// pages, the resident memory before, at its peak during and after the print (MB), the file's
// size. Run: build/bench/schedule_print/plimsa_schedule_print_bench

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>

#include "calc/schedule_csv.h"
#include "platform/regional_formats.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_print.h"

namespace {

// $10,000,000 at 0.5 % weekly over 1,923.0769 years: 100,000 payments. A payment a cent above
// the first week's interest keeps the balance high to the end, and the amounts wide.
const plimsa::Loan kLargestLoan{.amountUnits = 10000000,
                                .annualRate = 0.5,
                                .paymentUnits = 961.55,
                                .years = 1923.0769,
                                .period = plimsa::Period::Weekly,
                                .firstPaymentDate = std::nullopt};

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stod(line.substr(name.size() + 1)) / 1024;
        }
    }
    return 0;
}

// Lets VmHWM measure from here on (Linux 4.0 and later).
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

const plimsa::Schedule& largestSchedule() {
    static const plimsa::Schedule schedule = *plimsa::buildSchedule(kLargestLoan).schedule;
    return schedule;
}

void printLargestSchedule(benchmark::State& state) {
    const plimsa::FormatSettings settings = plimsa::userFormatSettings();
    plimsa::ScheduleModel model(settings);
    model.replaceSchedule([]() noexcept { return &largestSchedule(); });
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("schedule.pdf"));
    const double before = statusMegabytes("VmRSS");
    resetPeakMemory();
    int pageCount = 0;
    double firstPageSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        plimsa::printSchedule(
            printer, {QStringLiteral("The largest schedule")}, model, settings,
            [&](int printed, int pages) {
                pageCount = pages;
                if (printed == 1) {
                    firstPageSeconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                            .count();
                }
                return true;
            });
    }
    state.counters["payments"] = static_cast<double>(largestSchedule().rows.size());
    state.counters["pages"] = pageCount;
    // The title, the summary and the chart of all the payments come with the first page.
    state.counters["first_page_s"] = firstPageSeconds;
    state.counters["rss_before_MB"] = before;
    state.counters["rss_peak_MB"] = statusMegabytes("VmHWM");
    state.counters["rss_after_MB"] = statusMegabytes("VmRSS");
#ifdef __GLIBC__
    // What the C library keeps of the freed heap for later, given back: the rest is still in use
    // (the toolkit's caches of fonts and glyphs among it).
    malloc_trim(0);
    state.counters["rss_after_trim_MB"] = statusMegabytes("VmRSS");
#endif
    state.counters["pdf_MB"] = static_cast<double>(QFileInfo(pdf).size()) / (1024 * 1024);
}
BENCHMARK(printLargestSchedule)->Unit(benchmark::kSecond)->Iterations(1);

void csvOfLargestSchedule(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            plimsa::scheduleCsv(largestSchedule(), plimsa::ScheduleView::Payments));
    }
}
BENCHMARK(csvOfLargestSchedule)->Unit(benchmark::kMillisecond);

}  // namespace
