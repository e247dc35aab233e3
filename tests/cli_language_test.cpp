// plimsa-calc's language: the user's list read from the environment, and the catalogue chosen
// for it by the windows' rule, on the table the windows' test runs too.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/catalogue.h"
#include "cli/message_language.h"
#include "cli/user_language.h"
#include "tests/support/language_choice_cases.h"

namespace plimsa::cli {
namespace {

// LANGUAGE wins over LC_ALL, LC_MESSAGES and LANG, in that order, and the first one set supplies
// the whole result; lower ones are not appended. Only LANGUAGE is split at colons. Names come back
// as written, with a suffix such as .UTF-8 still on them, so cutting them down is left to the
// choice of catalogue.
TEST(CliLanguage, ReadsTheUsersListFromTheEnvironmentsLocaleVariables) {
    struct Row {
        const char* name;
        LocaleVariables variables;
        std::vector<std::string> languages;
    };
    const Row rows[] = {
        {"nothing set", {}, {}},
        {"LANG alone", {.lang = "de_DE.UTF-8"}, {"de_DE.UTF-8"}},
        {"LC_MESSAGES before LANG",
         {.lcMessages = "fr_FR.UTF-8", .lang = "de_DE.UTF-8"},
         {"fr_FR.UTF-8"}},
        {"LC_ALL before LC_MESSAGES",
         {.lcAll = "it_IT.UTF-8", .lcMessages = "fr_FR.UTF-8", .lang = "de_DE.UTF-8"},
         {"it_IT.UTF-8"}},
        {"LANGUAGE before the locale", {.language = "nl", .lcAll = "de_DE.UTF-8"}, {"nl"}},
        {"LANGUAGE's list in its order", {.language = "sv:es:de"}, {"sv", "es", "de"}},
        {"LANGUAGE's empty entries skipped", {.language = "::fr_FR:"}, {"fr_FR"}},
        {"LANGUAGE without a shipped language, whatever LANG",
         {.language = "sv", .lang = "de_DE.UTF-8"},
         {"sv"}},
        {"the C locale", {.lcAll = "C", .lang = "de_DE.UTF-8"}, {"C"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(userLanguages(row.variables), row.languages);
    }
}

TEST(CliLanguage, EachListGetsTheCatalogueOfTheLanguageTheWindowsChoose) {
    const auto catalogues = compiledCatalogues();
    // The shared table's expectations rest on the list of shipped languages, so names and order
    // must match before a row means anything. The empty braces keep the default equality, and the
    // projection compares each catalogue by its language.
    ASSERT_TRUE(
        std::ranges::equal(catalogues, test_support::kShippedLanguages, {}, &Catalogue::language));
    for (const test_support::LanguageChoiceCase& row : test_support::languageChoiceCases()) {
        SCOPED_TRACE(row.name);
        const Catalogue* const catalogue = catalogueFor(row.wanted, catalogues);
        // A null catalogue means that the messages stay English, which the table writes as an
        // empty name.
        EXPECT_EQ(catalogue != nullptr ? catalogue->language : "", row.chosen);
    }
}

}  // namespace
}  // namespace plimsa::cli
