// plimsa-calc: the loan calculator's Calculate command without a window.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/options.h"
#include "cli/report.h"
#include "platform/regional_formats.h"

namespace {

constexpr int kExitMessage = 1;
constexpr int kExitError = 2;
constexpr int kExitUsage = 64;  // EX_USAGE

}  // namespace

int main(int argc, char** argv) {
    using namespace plimsa::cli;
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "plimsa-calc: " << error.what() << "\n\n" << kUsage;
        return kExitUsage;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }

    const Outcome outcome = runCalculate(options, plimsa::userFormatSettings());
    std::cout << (options.json ? jsonReport(outcome) : tableReport(outcome)) << std::flush;
    if (outcome.error) {
        return kExitError;
    }
    return outcome.message ? kExitMessage : 0;
}
