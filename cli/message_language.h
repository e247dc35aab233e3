#pragma once

// plimsa-calc's language: the engine's messages, its labels and its usage text worded from one
// of its compiled catalogues.

#include <span>
#include <string>

#include "cli/catalogue.h"

namespace plimsa::cli {

// Words every message from now on in the catalogue's language; null for English. Call it before
// any command runs.
void setMessageCatalogue(const Catalogue* catalogue);

// The catalogue of the language chosen for a user who wants `wanted` (most wanted first), by the
// rule the windows choose by too (platform/language_choice.h), or null for English.
const Catalogue* catalogueFor(std::span<const std::string> wanted,
                              std::span<const Catalogue> catalogues);

// The catalogue for the user's languages as this system keeps them, or null for English.
const Catalogue* userCatalogue(std::span<const Catalogue> catalogues);

}  // namespace plimsa::cli
