#include "cli/batch.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "calc/error_text.h"
#include "calc/messages.h"
#include "calc/strict_number.h"
#include "cli/command.h"
#include "cli/report.h"

namespace plimsa::cli {

namespace {

// The option a line's key names: its name in camel case, as plimsa-calc's JSON writes all its
// keys ("extraFrom" is --extra-from); none for an unknown key or one of the command line's own.
const Option* optionOfKey(std::string_view key) {
    const auto option = std::find_if(kOptions.begin(), kOptions.end(), [key](const Option& known) {
        return known.use != OptionUse::CommandLine && batchKeyOf(known.name) == key;
    });
    return option == kOptions.end() ? nullptr : &*option;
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
        throw UsageError(translated(messages::kNotAJsonObject));
    }
    std::vector<std::string> arguments;
    for (const auto& [name, value] : line.items()) {
        const Option* known = optionOfKey(name);
        if (known == nullptr) {
            throw UsageError(withArguments(messages::kUnknownKey, {quotedEntry(name)}));
        }
        if (value.is_null()) {
            continue;
        }
        const std::string option(known->name);
        const OptionKind kind = known->kind;
        const bool flag = kind == OptionKind::OptionalValue || kind == OptionKind::Flag;
        const bool texts = kind == OptionKind::Repeatable;
        if (value.is_boolean() && flag) {
            if (value.get<bool>()) {
                arguments.push_back(option);
            }
        } else if (value.is_string() && kind != OptionKind::Flag && !texts) {
            arguments.push_back(option + "=" + value.get<std::string>());
        } else if (value.is_number() && kind == OptionKind::NumberOrText) {
            arguments.push_back(option + "=" + numberText(value, settings));
        } else if (value.is_array() && texts &&
                   std::all_of(value.begin(), value.end(),
                               [](const nlohmann::json& item) { return item.is_string(); })) {
            for (const auto& item : value) {
                arguments.push_back(option + "=" + item.get<std::string>());
            }
        } else {
            throw UsageError(withArguments(messages::kBadValue, {name}));
        }
    }
    return arguments;
}

std::string answer(const std::string& text, long long number, const Options& defaults,
                   const FormatSettings& settings) {
    try {
        const auto line = nlohmann::json::parse(text);
        Options lineDefaults = defaults;
        // A line's lump sums and rate changes replace the command line's, as any other key's
        // value does.
        if (line.is_object() && line.contains("lump")) {
            lineDefaults.extras.lumpSums.clear();
        }
        if (line.is_object() && line.contains("rateChange")) {
            lineDefaults.changes.rateChanges.clear();
        }
        Options options = parseOptions(lineArguments(line, settings), lineDefaults);
        checkCombination(options, Wording::BatchLine);
        return jsonReport(runCalculate(options, settings));
    } catch (const nlohmann::json::exception&) {
        return jsonLine({{"line", number}, {"error", translated(messages::kNotAJsonObject)}});
    } catch (const UsageError& error) {
        return jsonLine({{"line", number}, {"error", error.what()}});
    } catch (const std::exception& error) {
        // Whatever one line meets, the lines after it are still answered.
        return jsonLine({{"line", number}, {"error", defaultErrorText(error.what())}});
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
