#pragma once

// plimsa-calc's whole run: options read, the Calculate command, the report; apart from main() so
// that a test build can run it over catalogues of its own.

#include <span>

#include "cli/catalogue.h"

namespace plimsa::cli {

// Runs plimsa-calc on its arguments, speaking the user's language where `catalogues` has it;
// returns the exit status.
int runProgram(int argc, char** argv, std::span<const Catalogue> catalogues);

}  // namespace plimsa::cli
