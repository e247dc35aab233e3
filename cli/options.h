#pragma once

// plimsa-calc's command line.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/civil_date.h"
#include "calc/entries.h"
#include "calc/extra_payments_reading.h"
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
    // The first extra payment option given ("--extra", ...): they need the schedule.
    std::string extrasOption;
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

// Accepts "--name value" and "--name=value", applied over `start` in order (a later one wins).
// Raises UsageError for an unknown option, a missing value, an unknown choice or options that
// do not go together.
Options parseOptions(const std::vector<std::string>& arguments, Options start = {});

// An option's key in a batch line: "--extra-from" is "extraFrom".
std::string batchKeyOf(std::string_view option);

extern const Message kUsage;
extern const char* const kVersion;

}  // namespace plimsa::cli
