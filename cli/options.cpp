#include "cli/options.h"

#include <array>
#include <string_view>
#include <utility>

namespace plimsa::cli {

const char* const kUsage =
    "Usage: plimsa-calc [--period weekly|fortnightly|monthly] "
    "[--solve amount|rate|payment|years]\n"
    "                   [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT] [--json]\n"
    "\n"
    "Runs the loan calculator's Calculate command on the given entries and prints the six\n"
    "fields, then the message or the error. The entries start as in the window: years \"30\",\n"
    "monthly payments, no solve-for choice (the number of years is then computed and emptied).\n"
    "Numbers are read and written in the formats of the user's locale.\n"
    "\n"
    "  --period   how often payments are made (default monthly)\n"
    "  --solve    the quantity to calculate\n"
    "  --amount, --rate, --payment, --years\n"
    "             the entry texts, as typed into the window (an empty text is ignored)\n"
    "  --json     print one JSON object with the six fields, \"message\" and \"error\"\n"
    "  --help     print this text\n"
    "\n"
    "Exit status: 0 calculated, 1 a message, 2 an error, 64 a usage error.\n";

namespace {

template <typename Value, std::size_t N>
Value choice(std::string_view option, const std::string& value,
             const std::array<std::pair<std::string_view, Value>, N>& names) {
    for (const auto& [name, result] : names) {
        if (value == name) {
            return result;
        }
    }
    throw UsageError("unknown value '" + value + "' for " + std::string(option));
}

constexpr std::array<std::pair<std::string_view, Period>, 3> kPeriods = {{
    {"weekly", Period::Weekly},
    {"fortnightly", Period::Fortnightly},
    {"monthly", Period::Monthly},
}};

constexpr std::array<std::pair<std::string_view, SolveFor>, 4> kUnknowns = {{
    {"amount", SolveFor::Amount},
    {"rate", SolveFor::Rate},
    {"payment", SolveFor::Payment},
    {"years", SolveFor::Years},
}};

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        if (const auto equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= arguments.size()) {
                throw UsageError("missing value for " + name);
            }
            return arguments[++i];
        };
        const auto flag = [&] {
            if (inlineValue) {
                throw UsageError(name + " takes no value");
            }
        };

        if (name == "--amount") {
            options.amount = value();
        } else if (name == "--rate") {
            options.rate = value();
        } else if (name == "--payment") {
            options.payment = value();
        } else if (name == "--years") {
            options.years = value();
        } else if (name == "--period") {
            options.period = choice(name, value(), kPeriods);
        } else if (name == "--solve") {
            options.solveFor = choice(name, value(), kUnknowns);
        } else if (name == "--json") {
            flag();
            options.json = true;
        } else if (name == "--help" || name == "-h") {
            flag();
            options.help = true;
        } else {
            throw UsageError("unknown option '" + name + "'");
        }
    }
    return options;
}

}  // namespace plimsa::cli
