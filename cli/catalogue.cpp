#include "cli/catalogue.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace plimsa::cli {

namespace {

// string_view compares its characters as unsigned char, the order the generator sorts by.
auto keyOf(const CatalogueEntry& entry) {
    return std::tie(entry.context, entry.source);
}

}  // namespace

const Catalogue* findCatalogue(std::span<const Catalogue> catalogues, std::string_view language) {
    const auto found = std::ranges::find(catalogues, language, &Catalogue::language);
    return found != catalogues.end() ? &*found : nullptr;
}

std::optional<std::string_view> findTranslation(const Catalogue& catalogue,
                                                std::string_view context, std::string_view source) {
    const CatalogueEntry wanted{context, source, {}};
    const auto found =
        std::ranges::lower_bound(catalogue.entries, keyOf(wanted), std::ranges::less{}, keyOf);
    if (found == catalogue.entries.end() || keyOf(*found) != keyOf(wanted)) {
        return std::nullopt;
    }
    return found->translation;
}

}  // namespace plimsa::cli
