#include "cli/options.h"

#include <array>
#include <string_view>
#include <utility>

#include "calc/messages.h"
#include "calc/strict_number.h"
#include "cli/text.h"
#include "plimsa_version.h"

namespace plimsa::cli {

const Message kUsage = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "Usage: plimsa-calc [--period weekly|fortnightly|monthly] "
    "[--solve amount|rate|payment|years]\n"
    "                   [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT]\n"
    "                   [--schedule[=yearly]] [--start YYYY-MM-DD] [--json | --csv]\n"
    "                   [--extra AMOUNT [--extra-from N]] [--yearly-extra AMOUNT [--yearly-at P]]\n"
    "                   [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...] [--lower-payment]\n"
    "       plimsa-calc --batch [OPTIONS] < lines.jsonl\n"
    "\n"
    "Runs the loan calculator's Calculate command on the given entries and prints the six\n"
    "fields, then the message or the error. The entries start as in the window: years \"30\",\n"
    "monthly payments, no solve-for choice (the number of years is then computed and emptied).\n"
    "Numbers are read and written in the formats of the user's locale.\n"
    "\n"
    "  --period    how often payments are made (default monthly; biweekly = fortnightly)\n"
    "  --solve     the quantity to calculate\n"
    "  --amount, --rate, --payment, --years\n"
    "              the entry texts, as typed into the window (an empty text is ignored)\n"
    "  --schedule  also print the payment schedule: every payment, or a summary per year\n"
    "  --start     the date of the first payment, for the schedule's dates\n"
    "  --json      print one JSON object with the six fields, their \"values\" as numbers,\n"
    "              \"message\" and \"error\", and the \"schedule\" when asked for\n"
    "  --csv       print only the schedule, as CSV (implies --schedule)\n"
    "  --extra     an extra amount paid with every payment, from payment --extra-from on\n"
    "              (default 1)\n"
    "  --yearly-extra\n"
    "              an extra amount paid once a year, with payment --yearly-at of each year\n"
    "              (1 to the payments in a year; default the year's last)\n"
    "  --lump      a lump sum at a payment number, or at the first payment on or after a date\n"
    "              (needs --start); may be repeated\n"
    "  --lower-payment\n"
    "              the extras lower the payment instead of ending the loan sooner\n"
    "              (the extra options need --schedule or --csv; their numbers are read\n"
    "              strictly, as the locale writes them: 1,234.56, never 1e3)\n"
    "  --batch     read one JSON object of options per line from the standard input and\n"
    "              print one JSON line for each; the command line's options are defaults\n"
    "  --version   print the version\n"
    "  --help      print this text\n"
    "\n"
    "Messages and errors go to the standard error, except with --json and --batch.\n"
    "Exit status: 0 calculated, 1 a message, 2 an error, 64 a usage error.\n");

const char* const kVersion = "plimsa-calc " PLIMSA_VERSION_TEXT "\n";

namespace {

template <typename Value, std::size_t N>
Value choice(std::string_view option, const std::string& value,
             const std::array<std::pair<std::string_view, Value>, N>& names) {
    for (const auto& [name, result] : names) {
        if (value == name) {
            return result;
        }
    }
    throw UsageError(withArguments(messages::kUnknownValue, {quotedEntry(value), option}));
}

constexpr std::array<std::pair<std::string_view, Period>, 4> kPeriods = {{
    {"weekly", Period::Weekly},
    {"fortnightly", Period::Fortnightly},
    {"biweekly", Period::Fortnightly},
    {"monthly", Period::Monthly},
}};

constexpr std::array<std::pair<std::string_view, SolveFor>, 4> kUnknowns = {{
    {"amount", SolveFor::Amount},
    {"rate", SolveFor::Rate},
    {"payment", SolveFor::Payment},
    {"years", SolveFor::Years},
}};

constexpr std::array<std::pair<std::string_view, ScheduleView>, 2> kScheduleViews = {{
    {"payments", ScheduleView::Payments},
    {"yearly", ScheduleView::Yearly},
}};

void checkCombination(Options& options) {
    if (options.csv && options.json) {
        throw UsageError(translated(messages::kCsvWithJson));
    }
    if (options.csv && options.batch) {
        throw UsageError(translated(messages::kCsvWithBatch));
    }
    if (options.csv && !options.schedule) {
        options.schedule = ScheduleView::Payments;
    }
    // A batch's lines may ask for the schedule that the command line's --start dates and its
    // extra payments change.
    if (options.start && !options.schedule && !options.batch) {
        throw UsageError(translated(messages::kStartWithoutSchedule));
    }
    if (!options.extrasOption.empty() && !options.schedule && !options.batch) {
        throw UsageError(withArguments(messages::kExtraWithoutSchedule, {options.extrasOption}));
    }
}

// "N=AMOUNT" or "YYYY-MM-DD=AMOUNT", split at the first "=": a place holds no "=".
LumpSumText lumpSumText(const std::string& value) {
    const auto equals = value.find('=');
    if (equals == value.npos) {
        throw UsageError(withArguments(messages::kNoLumpSum, {quotedEntry(value)}));
    }
    return LumpSumText{value.substr(0, equals), value.substr(equals + 1)};
}

// An extra payment option into the plan's texts; false for any other option.
template <typename Value, typename Flag>
bool readExtrasOption(ExtraPaymentsText& extras, const std::string& name, const Value& value,
                      const Flag& flag) {
    if (name == "--extra") {
        extras.everyPayment = value();
    } else if (name == "--extra-from") {
        extras.everyPaymentFrom = value();
    } else if (name == "--yearly-extra") {
        extras.everyYear = value();
    } else if (name == "--yearly-at") {
        extras.everyYearAt = value();
    } else if (name == "--lump") {
        extras.lumpSums.push_back(lumpSumText(value()));
    } else if (name == "--lower-payment") {
        flag();
        extras.effect = ExtraEffect::LowerPayment;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string batchKeyOf(std::string_view option) {
    return camelCase(option.substr(2), '-');
}

Options parseOptions(const std::vector<std::string>& arguments, Options start) {
    Options options = std::move(start);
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
                throw UsageError(withArguments(messages::kMissingValue, {quotedEntry(name)}));
            }
            return arguments[++i];
        };
        const auto flag = [&] {
            if (inlineValue) {
                throw UsageError(withArguments(messages::kTakesNoValue, {quotedEntry(name)}));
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
        } else if (name == "--schedule") {
            // Its value is optional, so only "--schedule=yearly" gives one.
            options.schedule =
                inlineValue ? choice(name, *inlineValue, kScheduleViews) : ScheduleView::Payments;
        } else if (name == "--start") {
            const std::string text = value();
            options.start = parseIsoDate(text);
            if (!options.start) {
                throw UsageError(withArguments(messages::kNoStartDate, {quotedEntry(text)}));
            }
        } else if (name == "--json") {
            flag();
            options.json = true;
        } else if (name == "--csv") {
            flag();
            options.csv = true;
        } else if (name == "--batch") {
            flag();
            options.batch = true;
        } else if (name == "--help" || name == "-h") {
            flag();
            options.help = true;
        } else if (name == "--version") {
            flag();
            options.version = true;
        } else if (readExtrasOption(options.extras, name, value, flag)) {
            if (options.extrasOption.empty()) {
                options.extrasOption = name;
            }
        } else {
            throw UsageError(withArguments(messages::kUnknownOption, {quotedEntry(name)}));
        }
    }
    checkCombination(options);
    return options;
}

}  // namespace plimsa::cli
