#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "calc/messages.h"
#include "cli/command.h"
#include "cli/report.h"

namespace plimsa::cli {

namespace {

constexpr std::array<std::string_view, 4> kEntryKeys = {"amount", "rate", "payment", "years"};
constexpr std::array<std::string_view, 4> kChoiceKeys = {"period", "solve", "schedule", "start"};

bool isEntryKey(std::string_view key) {
    return std::find(kEntryKeys.begin(), kEntryKeys.end(), key) != kEntryKeys.end();
}

bool isChoiceKey(std::string_view key) {
    return std::find(kChoiceKeys.begin(), kChoiceKeys.end(), key) != kChoiceKeys.end();
}

// A JSON number as an entry text in the user's format: 6.5 becomes "6,5" where the decimal
// separator is a comma, so that it reads back as the same number.
std::string numberText(const nlohmann::json& number, const FormatSettings& settings) {
    std::string text = number.dump();
    if (const auto point = text.find('.'); point != text.npos) {
        text.replace(point, 1, settings.decimalSeparator);
    }
    return text;
}

// The line's keys as command-line arguments.
std::vector<std::string> lineArguments(const nlohmann::json& line, const FormatSettings& settings) {
    if (!line.is_object()) {
        throw UsageError(messages::kNotAJsonObject.text);
    }
    std::vector<std::string> arguments;
    for (const auto& [key, value] : line.items()) {
        if (!isEntryKey(key) && !isChoiceKey(key)) {
            throw UsageError(withArguments(messages::kUnknownKey, {key}));
        }
        if (value.is_null() || (key == "schedule" && value == false)) {
            continue;
        }
        const std::string option = "--" + key;
        if (value.is_string()) {
            arguments.push_back(option + "=" + value.get<std::string>());
        } else if (value.is_number() && isEntryKey(key)) {
            arguments.push_back(option + "=" + numberText(value, settings));
        } else if (key == "schedule" && value == true) {
            arguments.push_back(option);
        } else {
            throw UsageError(withArguments(messages::kBadValue, {key}));
        }
    }
    return arguments;
}

std::string answer(const std::string& text, long long number, const Options& defaults,
                   const FormatSettings& settings) {
    try {
        const auto line = nlohmann::json::parse(text);
        const Options options = parseOptions(lineArguments(line, settings), defaults);
        if (options.start && !options.schedule) {
            throw UsageError(messages::kLineStartWithoutSchedule.text);
        }
        return jsonReport(runCalculate(options, settings));
    } catch (const nlohmann::json::exception&) {
        return jsonLine({{"line", number}, {"error", messages::kNotAJsonObject.text}});
    } catch (const UsageError& error) {
        return jsonLine({{"line", number}, {"error", error.what()}});
    }
}

}  // namespace

void runBatch(std::istream& in, std::ostream& out, const Options& defaults,
              const FormatSettings& settings) {
    std::string text;
    for (long long number = 1; std::getline(in, text); ++number) {
        out << answer(text, number, defaults, settings) << std::flush;
    }
}

}  // namespace plimsa::cli
