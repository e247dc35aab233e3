#pragma once

// plimsa-calc's translations: it links no Qt (so it starts in a few milliseconds), so it carries
// its texts compiled in, from the same translations/plimsa_<language>.ts files the windows use,
// written into tables by cli/make_catalogues.py at build time.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace plimsa::cli {

// How a language chooses among the forms of a text about a number of things, as Qt's rules for
// that language do: the first form, the singular, for the counts named, the second otherwise.
enum class PluralRule {
    OneIsSingular,         // 1 (German, Spanish, Italian, Dutch)
    ZeroAndOneAreSingular  // 0 and 1 (French, Brazilian Portuguese)
};

// The index of the form a count takes under the rule.
std::size_t pluralFormIndex(PluralRule rule, int count);

// One finished translation, found by its context and English text like Qt finds it: a text, or
// the forms of a counted text in the order of its language's rule.
struct CatalogueEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
    std::span<const std::string_view> forms{};  // empty for a text that is not counted
};

// One language's translations ("de", "pt_BR"), sorted by context, then English text, bytewise.
struct Catalogue {
    std::string_view language;
    PluralRule plural = PluralRule::OneIsSingular;
    std::span<const CatalogueEntry> entries;
};

// The catalogues compiled into plimsa-calc, one per language it ships, by language name.
std::span<const Catalogue> compiledCatalogues();

// The catalogue of exactly that language, or null.
const Catalogue* findCatalogue(std::span<const Catalogue> catalogues, std::string_view language);

// The translation of the text in that context, or nothing where the catalogue has none (a
// counted text included).
std::optional<std::string_view> findTranslation(const Catalogue& catalogue,
                                                std::string_view context, std::string_view source);

// The form for `count` of the counted text's translation, or nothing where the catalogue has
// none.
std::optional<std::string_view> findCountedTranslation(const Catalogue& catalogue,
                                                       std::string_view context,
                                                       std::string_view source, int count);

}  // namespace plimsa::cli
