#pragma once

// The Calculate command run on in-memory fields, as a click on Calculate runs it in the window.

#include <array>
#include <optional>
#include <string>

#include "calc/entries.h"
#include "calc/format_settings.h"
#include "cli/options.h"

namespace plimsa::cli {

struct Outcome {
    std::array<std::string, 6> fields;  // indexed by Field
    Period period = Period::Monthly;
    std::optional<std::string> message;  // the program's message box, verbatim
    std::optional<std::string> error;    // the default error box's text

    const std::string& field(Field f) const { return fields[static_cast<std::size_t>(f)]; }
};

Outcome runCalculate(const Options& options, const FormatSettings& settings);

}  // namespace plimsa::cli
