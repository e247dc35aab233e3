#pragma once

// plimsa-calc's command line.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/civil_date.h"
#include "calc/entries.h"
#include "calc/extra_payments_reading.h"
#include "calc/loan_changes_reading.h"
#include "calc/schedule.h"

namespace plimsa::cli {

struct Options {
    std::optional<std::string> amount;
    std::optional<std::string> rate;
    std::optional<std::string> payment;
    std::optional<std::string> years;
    Period period = Period::Monthly;
    SolveFor solveFor = SolveFor::None;
    std::optional<ScheduleView> schedule;  // asked for
    std::optional<CivilDate> start;        // the first payment's date
    // The extra payments as typed; read in runCalculate, where the period is known.
    ExtraPaymentsText extras;
    // The rate changes and fees as typed; read in runCalculate too.
    LoanChangesText changes;
    // The first option given that changes the schedule's rows ("--extra", "--rate-change", ...):
    // they need the schedule.
    std::string scheduleChangeOption;
    bool json = false;
    bool csv = false;  // the schedule alone, as CSV
    bool batch = false;
    bool help = false;
    bool version = false;
};

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The value an option takes: on the command line, and as a batch line's key gives it.
enum class OptionKind {
    Text,           // "--name TEXT" or "--name=TEXT"; a batch line's text
    NumberOrText,   // as Text; a batch line's text or number
    Flag,           // no value; a batch line's true or false (false: not given)
    Repeatable,     // as Text, once more each time given; a batch line's array of texts
    OptionalValue,  // "--name" alone or "--name=VALUE"; a batch line's true or text
};

enum class OptionUse {
    Calculation,     // on the command line and as a batch line's key
    ScheduleChange,  // so too; asks for the schedule, whose rows it changes
    CommandLine,     // on the command line only
};

// One option of plimsa-calc. A batch line's key is its name in camel case (batchKeyOf).
struct Option {
    std::string_view name;  // "--extra-from"
    OptionKind kind = OptionKind::Text;
    // Applies the value given, none for a flag or an optional value not given; `name` is the
    // option's, for its errors. Raises UsageError for a value it cannot take.
    void (*apply)(Options& options, std::string_view name,
                  const std::optional<std::string>& value) = nullptr;
    OptionUse use = OptionUse::Calculation;
};

// Every option, once: a new one is a row of this table (and a line of the usage text).
extern const std::span<const Option> kOptions;

// Accepts "--name value" and "--name=value", applied over `start` in order (a later one wins).
// Raises UsageError for an unknown option, a missing value, an unknown choice or options that
// do not go together.
Options parseOptions(const std::vector<std::string>& arguments, Options start = {});

// Who is told when options do not go together: the command line names its options, a batch
// line its keys.
enum class Wording { CommandLine, BatchLine };

// Refuses options that do not go together, and lets --csv ask for the schedule. The options
// that need the schedule (--start, the extra payments, the rate changes) are let through on a
// batch's command line, whose lines may ask for it.
void checkCombination(Options& options, Wording wording);

// An option's key in a batch line: "--extra-from" is "extraFrom".
std::string batchKeyOf(std::string_view option);

extern const Message kUsage;
extern const char* const kVersion;

}  // namespace plimsa::cli
