#pragma once

// plimsa-calc's translations: it links no Qt (so it starts in a few milliseconds), so it carries
// its texts compiled in, from the same translations/plimsa_<language>.ts files the windows use,
// written into tables by cli/make_catalogues.py at build time.

#include <optional>
#include <span>
#include <string_view>

namespace plimsa::cli {

// One finished translation, found by its context and English text like Qt finds it.
struct CatalogueEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// One language's translations ("de", "pt_BR"), sorted by context, then English text, bytewise.
struct Catalogue {
    std::string_view language;
    std::span<const CatalogueEntry> entries;
};

// The catalogues compiled into plimsa-calc, one per language it ships, by language name.
std::span<const Catalogue> compiledCatalogues();

// The catalogue of exactly that language, or null.
const Catalogue* findCatalogue(std::span<const Catalogue> catalogues, std::string_view language);

// The translation of the text in that context, or nothing where the catalogue has none.
std::optional<std::string_view> findTranslation(const Catalogue& catalogue,
                                                std::string_view context, std::string_view source);

}  // namespace plimsa::cli
