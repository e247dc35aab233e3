#include "cli/program.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "calc/error_text.h"
#include "calc/messages.h"
#include "calc/schedule_csv.h"
#include "cli/batch.h"
#include "cli/command.h"
#include "cli/message_language.h"
#include "cli/options.h"
#include "cli/report.h"
#include "platform/regional_formats.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace plimsa::cli {

namespace {

constexpr int kExitMessage = 1;
constexpr int kExitError = 2;
constexpr int kExitUsage = 64;  // EX_USAGE

#ifdef _WIN32
// The texts are UTF-8: a Windows console shows them so while the program runs, and gets its own
// code page back afterwards. Without a console the calls fail and change nothing.
class Utf8Console {
  public:
    Utf8Console() : previous_(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console() {
        if (previous_ != 0) {
            SetConsoleOutputCP(previous_);
        }
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

  private:
    UINT previous_;
};
#endif

// Prints the outcome as the options ask; returns the exit status.
int report(const Options& options, const CalculateOutcome& outcome,
           const FormatSettings& settings) {
    if (options.json) {
        std::cout << jsonReport(outcome) << std::flush;
    } else {
        if (options.csv) {
#ifdef _WIN32
            // CSV lines end in CR LF already; text mode would add a second CR.
            _setmode(_fileno(stdout), _O_BINARY);
#endif
            if (outcome.schedule) {
                std::cout << scheduleCsv(*outcome.schedule, *outcome.scheduleView);
            }
        } else {
            std::cout << tableReport(outcome, settings);
        }
        std::cout << std::flush;
        std::cerr << messageReport(outcome) << std::flush;
    }
    if (outcome.error) {
        return kExitError;
    }
    return outcome.message ? kExitMessage : 0;
}

}  // namespace

int runProgram(int argc, char** argv, std::span<const Catalogue> catalogues) {
#ifdef _WIN32
    const Utf8Console console;
#endif
    // Usage errors and the help are worded in the user's language too.
    setMessageCatalogue(userCatalogue(catalogues));
    // The fault and where to read more: the whole help would push the fault off the screen.
    const auto usageFailure = [](const UsageError& error) {
        std::cerr << "plimsa-calc: " << error.what() << '\n'
                  << translated(messages::kUsageHint) << '\n';
        return kExitUsage;
    };
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        return usageFailure(error);
    }
    if (options.help) {
        std::cout << translated(kUsage);
        return 0;
    }
    if (options.version) {
        std::cout << kVersion;
        return 0;
    }
    if (options.json || options.batch) {
        // Scripts read the JSON: its messages and errors are the same in every language.
        setMessageCatalogue(nullptr);
    }
    const FormatSettings settings = userFormatSettings();
    if (options.batch) {
        runBatch(std::cin, std::cout, options, settings);
        return 0;
    }

    CalculateOutcome outcome;
    try {
        outcome = runCalculate(options, settings);
    } catch (const UsageError& error) {
        // Extra payments that cannot be read are a fault of the command line too.
        return usageFailure(error);
    } catch (const std::exception& error) {
        std::cerr << "plimsa-calc: " << defaultErrorText(error.what()) << '\n';
        return kExitError;
    }
    return report(options, outcome, settings);
}

}  // namespace plimsa::cli
