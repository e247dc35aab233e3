// The rule both fronts choose the user's language by, on the table they share.

#include "platform/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/language_choice_cases.h"

namespace plimsa {
namespace {

TEST(LanguageChoice, EachListGetsItsLanguage) {
    for (const test_support::LanguageChoiceCase& row : test_support::languageChoiceCases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(chooseLanguage(row.wanted, test_support::kShippedLanguages), row.chosen);
    }
}

// Where a language is shipped for several territories: the user's own first, then the language
// without one, then another territory, in a script the user reads. The list is out of order on
// purpose: the order of preference is the rule's, not the list's.
TEST(LanguageChoice, PrefersTheUsersOwnTerritoryThenTheLanguageAloneThenAnotherTerritory) {
    const std::string_view shipped[] = {"de_CH", "pt_BR", "pt_PT", "pt", "zh_Hant"};
    struct Row {
        const char* wanted;
        std::string_view chosen;
    };
    const Row rows[] = {
        {"pt-PT", "pt_PT"}, {"pt-AO", "pt"},           {"de-AT", "de_CH"},
        {"de", "de_CH"},    {"zh-Hant-TW", "zh_Hant"}, {"zh-Hans-CN", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wanted);
        EXPECT_EQ(chooseLanguage(std::vector<std::string>{row.wanted}, shipped), row.chosen);
    }
}

}  // namespace
}  // namespace plimsa
