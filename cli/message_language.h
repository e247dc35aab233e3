#pragma once

// plimsa-calc's language: the engine's messages, its labels and its usage text worded from one
// of its compiled catalogues.

#include <span>

#include "cli/catalogue.h"

namespace plimsa::cli {

// Words every message from now on in the catalogue's language; null for English. Call it before
// any command runs.
void setMessageCatalogue(const Catalogue* catalogue);

// The catalogue of the language the user's environment asks for, or null for English.
const Catalogue* userCatalogue(std::span<const Catalogue> catalogues);

}  // namespace plimsa::cli
