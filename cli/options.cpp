/*
 * Turns arguments into Options through one table, whose rows join an option's name, the kind of
 * value it takes and the function that applies it. parseOptions splits an argument, finds its row,
 * fetches the value by the row's kind and applies it, then checks the combination once at the end.
 * Extra payments, rate changes and fees stay texts here, while the period, the other choices and
 * the start date are read at once. What cannot be accepted is raised as UsageError.
 */
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "calc/messages.h"
#include "calc/strict_number.h"
#include "cli/text.h"
#include "plimsa_version.h"

namespace plimsa::cli {

// The whole text is one message, and a catalogue finds it by its exact characters: after a change
// to even one space, the old translations no longer match and the English is shown until they are
// updated.
const Message kUsage = PLIMSA_TRANSLATE_NOOP(
    "Plimsa",
    "Usage: plimsa-calc [--period weekly|fortnightly|monthly] "
    "[--solve amount|rate|payment|years]\n"
    "                   [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT]\n"
    "                   [--schedule[=yearly]] [--start YYYY-MM-DD] [--json | --csv]\n"
    "                   [--extra AMOUNT [--extra-from N]] [--yearly-extra AMOUNT [--yearly-at P]]\n"
    "                   [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...] [--lower-payment]\n"
    "                   [--rate-change N=RATE | --rate-change YYYY-MM-DD=RATE ...]\n"
    "                   [--keep-payment] [--fee AMOUNT] [--payment-fee AMOUNT]\n"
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
    "  --rate-change\n"
    "              a new yearly rate from a payment number on (2 or later), or from the first\n"
    "              payment on or after a date (needs --start); may be repeated\n"
    "  --keep-payment\n"
    "              the payment stays at a rate change and the loan ends when repaid, instead\n"
    "              of a new payment that ends it on time (both need --schedule or --csv)\n"
    "  --fee       a fee paid when the loan starts\n"
    "  --payment-fee\n"
    "              a fee paid with every payment (with either fee the annual percentage rate\n"
    "              and the total cost are printed too)\n"
    "  --batch     read one JSON object of options per line from the standard input and\n"
    "              print one JSON line for each; the command line's options are defaults\n"
    "  --version   print the version\n"
    "  --help      print this text\n"
    "\n"
    "Messages and errors go to the standard error, except with --json and --batch.\n"
    "Exit status: 0 calculated, 1 a message, 2 an error, 64 a usage error.\n");

const char* const kVersion = "plimsa-calc " PLIMSA_VERSION_TEXT "\n";

namespace {

// The value must equal a name exactly, case included: "Monthly" is refused where "monthly" is
// taken. `option` serves only to word the error.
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

// Several names may lead to one value, as "fortnightly" and "biweekly" do here.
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

// "N=AMOUNT" or "YYYY-MM-DD=AMOUNT", split at the first "=": a place holds no "=".
LumpSumText lumpSumText(const std::string& value) {
    // "12=5000" gives the place "12" and the amount "5000". Only a missing "=" is refused here:
    // "12=" passes with an empty amount, since both parts stay texts until runCalculate has them
    // read.
    const auto equals = value.find('=');
    if (equals == value.npos) {
        throw UsageError(withArguments(messages::kNoLumpSum, {quotedEntry(value)}));
    }
    return LumpSumText{value.substr(0, equals), value.substr(equals + 1)};
}

// "N=RATE" or "YYYY-MM-DD=RATE", split as a lump sum is.
RateChangeText rateChangeText(const std::string& value) {
    const auto equals = value.find('=');
    if (equals == value.npos) {
        throw UsageError(withArguments(messages::kNoRateChange, {quotedEntry(value)}));
    }
    return RateChangeText{value.substr(0, equals), value.substr(equals + 1)};
}

// The date can be read at once because its form depends on neither the locale nor the period,
// unlike the amounts that are kept as typed.
CivilDate startDate(const std::string& text) {
    const std::optional<CivilDate> date = parseIsoDate(text);
    if (!date) {
        throw UsageError(withArguments(messages::kNoStartDate, {quotedEntry(text)}));
    }
    return *date;
}

// Where a rule sets one member of the options, or applies a choice to it, from the value given.
template <auto Member>
void setText(Options& options, std::string_view /*name*/, const std::optional<std::string>& value) {
    // The value is dereferenced unchecked, so a row using this needs a kind for which optionValue
    // returns a text or throws, not Flag or OptionalValue. Assigning replaces what was there,
    // which is how a later option wins.
    options.*Member = *value;
}

// The value is ignored, as a flag has none. A flag can only be switched on here: one that is
// already true in the starting options stays true.
template <auto Member>
void setTrue(Options& options, std::string_view /*name*/, const std::optional<std::string>&) {
    options.*Member = true;
}

// The member belongs to the nested `extras`, which a pointer to a member of Options cannot reach,
// so setText does not serve. As a template argument the member leaves the signature that
// Option::apply needs.
template <auto Member>
void setExtraText(Options& options, std::string_view /*name*/,
                  const std::optional<std::string>& value) {
    options.extras.*Member = *value;
}

template <auto Member>
void setChangeText(Options& options, std::string_view /*name*/,
                   const std::optional<std::string>& value) {
    options.changes.*Member = *value;
}

using Kind = OptionKind;
using Use = OptionUse;

// Captureless lambdas and template instances convert to plain function pointers, which lets the
// table be a compile-time constant. A row's kind and function must agree on whether a value is
// present. Rows that name no use get Calculation.
constexpr std::array kOptionTable = {
    Option{"--amount", Kind::NumberOrText, &setText<&Options::amount>},
    Option{"--rate", Kind::NumberOrText, &setText<&Options::rate>},
    Option{"--payment", Kind::NumberOrText, &setText<&Options::payment>},
    Option{"--years", Kind::NumberOrText, &setText<&Options::years>},
    Option{"--period", Kind::Text,
           [](Options& options, std::string_view name, const std::optional<std::string>& value) {
               options.period = choice(name, *value, kPeriods);
           }},
    Option{"--solve", Kind::Text,
           [](Options& options, std::string_view name, const std::optional<std::string>& value) {
               options.solveFor = choice(name, *value, kUnknowns);
           }},
    Option{"--schedule", Kind::OptionalValue,
           [](Options& options, std::string_view name, const std::optional<std::string>& value) {
               // "--schedule" alone gives the payments and "--schedule=yearly" the summary. In
               // "--schedule yearly" the second word is not taken as the value; it is looked up as
               // an option and refused.
               options.schedule =
                   value ? choice(name, *value, kScheduleViews) : ScheduleView::Payments;
           }},
    Option{"--start", Kind::Text,
           [](Options& options, std::string_view, const std::optional<std::string>& value) {
               options.start = startDate(*value);
           }},
    Option{"--json", Kind::Flag, &setTrue<&Options::json>, Use::CommandLine},
    Option{"--csv", Kind::Flag, &setTrue<&Options::csv>, Use::CommandLine},
    Option{"--batch", Kind::Flag, &setTrue<&Options::batch>, Use::CommandLine},
    Option{"--help", Kind::Flag, &setTrue<&Options::help>, Use::CommandLine},
    Option{"-h", Kind::Flag, &setTrue<&Options::help>, Use::CommandLine},
    Option{"--version", Kind::Flag, &setTrue<&Options::version>, Use::CommandLine},
    Option{"--extra", Kind::NumberOrText, &setExtraText<&ExtraPaymentsText::everyPayment>,
           Use::ScheduleChange},
    Option{"--extra-from", Kind::NumberOrText, &setExtraText<&ExtraPaymentsText::everyPaymentFrom>,
           Use::ScheduleChange},
    Option{"--yearly-extra", Kind::NumberOrText, &setExtraText<&ExtraPaymentsText::everyYear>,
           Use::ScheduleChange},
    Option{"--yearly-at", Kind::NumberOrText, &setExtraText<&ExtraPaymentsText::everyYearAt>,
           Use::ScheduleChange},
    Option{"--lump", Kind::Repeatable,
           [](Options& options, std::string_view, const std::optional<std::string>& value) {
               // Appended, so lump sums already in the starting options are kept and the new one
               // follows them.
               options.extras.lumpSums.push_back(lumpSumText(*value));
           },
           Use::ScheduleChange},
    Option{"--lower-payment", Kind::Flag,
           [](Options& options, std::string_view, const std::optional<std::string>&) {
               // One effect holds for all the extra payments, wherever the flag stands among them.
               options.extras.effect = ExtraEffect::LowerPayment;
           },
           Use::ScheduleChange},
    Option{"--rate-change", Kind::Repeatable,
           [](Options& options, std::string_view, const std::optional<std::string>& value) {
               // The order given must be kept, because a fault names a rate change by its
               // position: the third one added is "--rate-change 3".
               options.changes.rateChanges.push_back(rateChangeText(*value));
           },
           Use::ScheduleChange},
    Option{"--keep-payment", Kind::Flag,
           [](Options& options, std::string_view, const std::optional<std::string>&) {
               // Counts as a schedule change by itself: without a schedule it is refused even when
               // no rate change is given.
               options.changes.effect = RateChangeEffect::KeepPayment;
           },
           Use::ScheduleChange},
    // The fees change no row: without the schedule they still give the cost and the APR.
    Option{"--fee", Kind::NumberOrText, &setChangeText<&LoanChangesText::startFee>},
    Option{"--payment-fee", Kind::NumberOrText, &setChangeText<&LoanChangesText::paymentFee>},
};

// Names must match in full, with no abbreviations. A stray word that is no option's value ends
// here too and is reported as an unknown option. The reference returned is to the static table, so
// it stays valid.
const Option& optionNamed(std::string_view name) {
    const auto* option = std::find_if(kOptionTable.begin(), kOptionTable.end(),
                                      [name](const Option& known) { return known.name == name; });
    if (option == kOptionTable.end()) {
        throw UsageError(withArguments(messages::kUnknownOption, {quotedEntry(name)}));
    }
    return *option;
}

// The value an option takes from "--name=value" or, unless it is a flag or its value is
// optional, from the next argument.
std::optional<std::string> optionValue(const Option& option, std::optional<std::string> inlineValue,
                                       const std::vector<std::string>& arguments, std::size_t& i) {
    if (option.kind == OptionKind::Flag) {
        // Even "--json=" is refused: its inline value is empty, but it is there.
        if (inlineValue) {
            throw UsageError(withArguments(messages::kTakesNoValue, {quotedEntry(option.name)}));
        }
        return std::nullopt;
    }
    // An empty inline value still counts as given: "--amount=" yields an empty text and leaves the
    // next argument alone. An optional value can come only from this form, since the next argument
    // might be another option.
    if (inlineValue || option.kind == OptionKind::OptionalValue) {
        return inlineValue;
    }
    if (i + 1 >= arguments.size()) {
        throw UsageError(withArguments(messages::kMissingValue, {quotedEntry(option.name)}));
    }
    // Moves the caller's index on, or the loop would read the value again as an option. The
    // argument is taken as it stands, even with a leading dash, as in "--rate -1".
    return arguments[++i];
}

}  // namespace

// Initialised at compile time, so the table can be used even while other files' globals are still
// being set up.
constinit const std::span<const Option> kOptions{kOptionTable};

// Drops the two leading dashes, then joins the words: "--yearly-at" becomes "yearlyAt". The name
// needs at least two characters, or substr throws.
std::string batchKeyOf(std::string_view option) {
    return camelCase(option.substr(2), '-');
}

// The order matters: the conflicts of --csv are refused first, then --csv may switch the schedule
// on, and only then are the options that need a schedule checked.
void checkCombination(Options& options, Wording wording) {
    if (options.csv && options.json) {
        throw UsageError(translated(messages::kCsvWithJson));
    }
    if (options.csv && options.batch) {
        throw UsageError(translated(messages::kCsvWithBatch));
    }
    // A view already chosen is kept, so "--csv --schedule=yearly" stays yearly. Because this comes
    // before the check below, "--csv --extra 100" is accepted without --schedule.
    if (options.csv && !options.schedule) {
        options.schedule = ScheduleView::Payments;
    }
    // A batch's lines may ask for the schedule that the command line's --start dates and its
    // extra payments and rate changes change.
    if (options.schedule || (options.batch && wording == Wording::CommandLine)) {
        return;
    }
    const bool line = wording == Wording::BatchLine;
    // From here on there is no schedule, so a start date would have nothing to date. It is
    // reported before a schedule change when both are given.
    if (options.start) {
        throw UsageError(translated(line ? messages::kLineStartWithoutSchedule
                                         : messages::kStartWithoutSchedule));
    }
    // Empty when no such option was given. For "--extra 100 --extra-from 5" the error names
    // "--extra", the first of them.
    if (!options.scheduleChangeOption.empty()) {
        const std::string& option = options.scheduleChangeOption;
        throw UsageError(withArguments(
            line ? messages::kLineExtraWithoutSchedule : messages::kExtraWithoutSchedule,
            {line ? batchKeyOf(option) : option}));
    }
}

Options parseOptions(const std::vector<std::string>& arguments, Options start) {
    Options options = std::move(start);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        // Split at the first "=", so "--lump=12=5000" has the value "12=5000". The value is copied
        // out before the name is cut short, which would destroy it.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const Option& option = optionNamed(name);
        // This may move `i` past a value taken from the next argument. The name passed on is the
        // table's.
        option.apply(options, option.name,
                     optionValue(option, std::move(inlineValue), arguments, i));
        // Only the first one is recorded, and one already present in the starting options is kept.
        if (option.use == OptionUse::ScheduleChange && options.scheduleChangeOption.empty()) {
            options.scheduleChangeOption = option.name;
        }
    }
    // Checked after the last argument because the order is free: "--extra 100 --schedule" is as
    // good as the reverse.
    checkCombination(options, Wording::CommandLine);
    return options;
}

}  // namespace plimsa::cli
