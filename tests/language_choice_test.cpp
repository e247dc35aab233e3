// The rule both fronts choose the user's language by, on the table they share.

#include "platform/language_choice.h"

#include <gtest/gtest.h>

#include "tests/support/language_choice_cases.h"

namespace plimsa {
namespace {

TEST(LanguageChoice, EachListGetsItsLanguage) {
    for (const test_support::LanguageChoiceCase& row : test_support::languageChoiceCases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(chooseLanguage(row.wanted, test_support::kShippedLanguages), row.chosen);
    }
}

}  // namespace
}  // namespace plimsa
