#pragma once

// plimsa-calc's catalogues written from the test translations in tests/cli/catalogues/ (German
// and Brazilian Portuguese, a few texts each) by the same writer as the program's.

#include <span>

#include "cli/catalogue.h"

namespace plimsa::cli {

std::span<const Catalogue> fixtureCatalogues();

}  // namespace plimsa::cli
