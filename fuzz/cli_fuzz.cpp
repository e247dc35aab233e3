// plimsa-calc's readers of outside text: any command line is run, or refused with a usage error,
// and any batch input gets one JSON object for each of its lines, whatever a line holds. An
// exception of any other kind escaping either is a finding (libFuzzer reports the abort).

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/command.h"
#include "cli/options.h"
#include "oracle.h"
#include "tests/support/format_settings.h"

namespace plimsa::fuzz {
namespace {

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

void runCommandLine(const std::vector<std::string>& arguments, const FormatSettings& settings) {
    try {
        const cli::Options options = cli::parseOptions(arguments);
        if (!options.help && !options.version && !options.batch) {
            cli::runCalculate(options, settings);
        }
    } catch (const cli::UsageError& error) {
        // One line the user can read: a quoted entry is cut short.
        expect(std::string_view(error.what()).size() < 400,
               "a usage error too long to read: " + shown(error.what()));
    }
}

void runBatchLines(std::string_view text, const FormatSettings& settings) {
    cli::Options defaults;
    defaults.batch = true;
    std::istringstream in{std::string(text)};
    std::ostringstream out;
    cli::runBatch(in, out, defaults, settings);
    const std::vector<std::string> answers = linesOf(out.str());
    expect(answers.size() == linesOf(text).size(), "not one answer for each line");
    for (const std::string& answer : answers) {
        const auto json = nlohmann::json::parse(answer, nullptr, false);
        expect(json.is_object(), "an answer that is no JSON object: " + shown(answer));
    }
}

}  // namespace
}  // namespace plimsa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plimsa;
    const auto flags = fuzz::take<std::uint8_t>(data, size);
    const FormatSettings& settings =
        (flags & 1) != 0 ? test_support::kGermany : test_support::kDollar;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if ((flags & 2) != 0) {
        fuzz::runBatchLines(text, settings);
    } else {
        fuzz::runCommandLine(fuzz::linesOf(text), settings);
    }
    return 0;
}
