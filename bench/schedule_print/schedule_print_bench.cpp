// Printing and saving the largest schedule the program makes, 100,000 weekly payments: printed
// to a PDF file (about 2,000 pages) on the offscreen platform, and written as CSV. Counters: the
// pages, the resident memory before, at its peak during and after the print (MB), the file's
// size. Run: build/bench/schedule_print/plimsa_schedule_print_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "calc/schedule_csv.h"
#include "platform/regional_formats.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_print.h"

namespace {

// $100,000 at 5 % weekly over 1,923.0769 years: payment 100,000. A payment a cent above the
// first week's interest keeps the balance high to the end.
const plimsa::Loan kLargestLoan{.amountUnits = 100000,
                                .annualRate = 5,
                                .paymentUnits = 96.16,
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
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        plimsa::printSchedule(printer, QStringLiteral("The largest schedule"), model, settings,
                              [&pageCount](int, int pages) {
                                  pageCount = pages;
                                  return true;
                              });
    }
    state.counters["payments"] = static_cast<double>(largestSchedule().rows.size());
    state.counters["pages"] = pageCount;
    state.counters["rss_before_MB"] = before;
    state.counters["rss_peak_MB"] = statusMegabytes("VmHWM");
    state.counters["rss_after_MB"] = statusMegabytes("VmRSS");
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
