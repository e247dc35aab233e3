#pragma once

#include <string>

#include "cli/command.h"

namespace plimsa::cli {

// One JSON object: the six field texts, "message" and "error" (null when absent).
std::string jsonReport(const Outcome& outcome);

// The six fields beside their window labels, then the message or the error.
std::string tableReport(const Outcome& outcome);

}  // namespace plimsa::cli
