/*
 * Finds translations by binary search in tables sorted by context and then source text. Both
 * public lookups share that search and then accept the entry only if it is of their kind, plain or
 * counted; a count becomes a form index through the catalogue's plural rule. Results are pointers
 * and views into the caller's tables, so they last no longer than those do.
 */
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

const CatalogueEntry* findEntry(const Catalogue& catalogue, std::string_view context,
                                std::string_view source) {
    const CatalogueEntry wanted{context, source, {}};
    const auto found =
        std::ranges::lower_bound(catalogue.entries, keyOf(wanted), std::ranges::less{}, keyOf);
    // For an absent text, lower_bound gives the next greater entry or the end, so the key must be
    // compared; the end is tested first because it cannot be dereferenced.
    if (found == catalogue.entries.end() || keyOf(*found) != keyOf(wanted)) {
        return nullptr;
    }
    return &*found;
}

}  // namespace

std::size_t pluralFormIndex(PluralRule rule, int count) {
    switch (rule) {
        case PluralRule::ZeroAndOneAreSingular:
            return count == 0 || count == 1 ? 0 : 1;
        case PluralRule::OneIsSingular:
            break;
    }
    return count == 1 ? 0 : 1;
}

const Catalogue* findCatalogue(std::span<const Catalogue> catalogues, std::string_view language) {
    const auto found = std::ranges::find(catalogues, language, &Catalogue::language);
    return found != catalogues.end() ? &*found : nullptr;
}

std::optional<std::string_view> findTranslation(const Catalogue& catalogue,
                                                std::string_view context, std::string_view source) {
    const CatalogueEntry* const entry = findEntry(catalogue, context, source);
    if (entry == nullptr || !entry->forms.empty()) {
        return std::nullopt;
    }
    return entry->translation;
}

std::optional<std::string_view> findCountedTranslation(const Catalogue& catalogue,
                                                       std::string_view context,
                                                       std::string_view source, int count) {
    const CatalogueEntry* const entry = findEntry(catalogue, context, source);
    if (entry == nullptr || entry->forms.empty()) {
        return std::nullopt;
    }
    const std::size_t index = pluralFormIndex(catalogue.plural, count);
    // An entry with a single form gives it for every count: index 1 is lowered to 0. The forms are
    // not empty here, so size() - 1 cannot wrap.
    return entry->forms[std::min(index, entry->forms.size() - 1)];
}

}  // namespace plimsa::cli
