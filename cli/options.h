#pragma once

// plimsa-calc's command line.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/entries.h"

namespace plimsa::cli {

struct Options {
    std::optional<std::string> amount;
    std::optional<std::string> rate;
    std::optional<std::string> payment;
    std::optional<std::string> years;
    Period period = Period::Monthly;
    SolveFor solveFor = SolveFor::None;
    bool json = false;
    bool help = false;
};

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Accepts "--name value" and "--name=value". Raises UsageError for an unknown option, a missing
// value or an unknown choice.
Options parseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace plimsa::cli
