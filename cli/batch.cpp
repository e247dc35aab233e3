#include "cli/batch.h"

#include <algorithm>
#include <array>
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

// What a key's value may be besides null (none): a text, a text or a number, a text or
// true/false, true/false alone (false: not given), or an array of texts, each one more of a
// repeatable option.
enum class KeyValues { Text, TextOrNumber, TextOrTrue, True, Texts };

struct Key {
    std::string_view name;
    KeyValues values;
};

// The keys are the options' names in camel case, as plimsa-calc's JSON writes all its keys:
// "extraFrom" is --extra-from.
constexpr std::array<Key, 14> kKeys = {{
    {"amount", KeyValues::TextOrNumber},
    {"rate", KeyValues::TextOrNumber},
    {"payment", KeyValues::TextOrNumber},
    {"years", KeyValues::TextOrNumber},
    {"period", KeyValues::Text},
    {"solve", KeyValues::Text},
    {"schedule", KeyValues::TextOrTrue},
    {"start", KeyValues::Text},
    {"extra", KeyValues::TextOrNumber},
    {"extraFrom", KeyValues::TextOrNumber},
    {"yearlyExtra", KeyValues::TextOrNumber},
    {"yearlyAt", KeyValues::TextOrNumber},
    {"lump", KeyValues::Texts},
    {"lowerPayment", KeyValues::True},
}};

const Key* findKey(std::string_view name) {
    const auto* key = std::find_if(kKeys.begin(), kKeys.end(),
                                   [name](const Key& known) { return known.name == name; });
    return key == kKeys.end() ? nullptr : key;
}

// "extraFrom" -> "--extra-from"; batchKeyOf goes back.
std::string optionName(std::string_view key) {
    std::string option = "--";
    for (const char c : key) {
        if (c >= 'A' && c <= 'Z') {
            option += '-';
            option += static_cast<char>(c - 'A' + 'a');
        } else {
            option += c;
        }
    }
    return option;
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
        const Key* key = findKey(name);
        if (key == nullptr) {
            throw UsageError(withArguments(messages::kUnknownKey, {quotedEntry(name)}));
        }
        if (value.is_null()) {
            continue;
        }
        const std::string option = optionName(name);
        const KeyValues values = key->values;
        const bool flag = values == KeyValues::TextOrTrue || values == KeyValues::True;
        const bool texts = values == KeyValues::Texts;
        if (value.is_boolean() && flag) {
            if (value.get<bool>()) {
                arguments.push_back(option);
            }
        } else if (value.is_string() && values != KeyValues::True && !texts) {
            arguments.push_back(option + "=" + value.get<std::string>());
        } else if (value.is_number() && values == KeyValues::TextOrNumber) {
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
        // A line's lump sums replace the command line's, as any other key's value does.
        if (line.is_object() && line.contains("lump")) {
            lineDefaults.extras.lumpSums.clear();
        }
        const Options options = parseOptions(lineArguments(line, settings), lineDefaults);
        if (options.start && !options.schedule) {
            throw UsageError(translated(messages::kLineStartWithoutSchedule));
        }
        if (!options.extrasOption.empty() && !options.schedule) {
            throw UsageError(withArguments(messages::kLineExtraWithoutSchedule,
                                           {batchKeyOf(options.extrasOption)}));
        }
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
