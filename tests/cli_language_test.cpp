// plimsa-calc's language, chosen from the environment as the windows choose theirs.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cli/user_language.h"

namespace plimsa::cli {
namespace {

constexpr std::array<std::string_view, 6> kShipped = {"de", "es", "fr", "it", "nl", "pt_BR"};

TEST(CliLanguage, FollowsTheEnvironmentsLocaleVariables) {
    struct Row {
        const char* name;
        LocaleVariables variables;
        std::string_view language;  // empty: English
    };
    const Row rows[] = {
        {"nothing set", {}, ""},
        {"LANG alone", {.lang = "de_DE.UTF-8"}, "de"},
        {"LC_MESSAGES before LANG", {.lcMessages = "fr_FR.UTF-8", .lang = "de_DE.UTF-8"}, "fr"},
        {"LC_ALL before LC_MESSAGES",
         {.lcAll = "it_IT.UTF-8", .lcMessages = "fr_FR.UTF-8", .lang = "de_DE.UTF-8"},
         "it"},
        {"LANGUAGE before the locale", {.language = "nl", .lcAll = "de_DE.UTF-8"}, "nl"},
        {"LANGUAGE's first shipped language", {.language = "sv:es:de"}, "es"},
        {"LANGUAGE's empty entries skipped", {.language = "::fr_FR:"}, "fr"},
        {"LANGUAGE without a shipped language is English, whatever LANG",
         {.language = "sv", .lang = "de_DE.UTF-8"},
         ""},
        {"English before a shipped language", {.language = "en_GB:de"}, ""},
        {"English after a shipped language", {.language = "de:en"}, "de"},
        {"an unshipped language, then English, then a shipped one", {.language = "sv:en:de"}, ""},
        {"the C locale", {.lcAll = "C", .lang = "de_DE.UTF-8"}, ""},
        {"the C locale in UTF-8", {.lang = "C.UTF-8"}, ""},
        {"POSIX", {.lcMessages = "POSIX"}, ""},
        {"codeset and modifier", {.lang = "de_DE.UTF-8@euro"}, "de"},
        {"another territory of a language", {.lang = "de_AT.UTF-8"}, "de"},
        {"a territory shipped as such", {.lang = "pt_BR.UTF-8"}, "pt_BR"},
        {"another territory than the one shipped", {.lang = "pt_PT.UTF-8"}, ""},
        {"the language of a territory shipped alone", {.language = "pt"}, ""},
        {"names in other cases", {.language = "PT_br"}, "pt_BR"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(chooseLanguage(userLanguages(row.variables), kShipped), row.language);
    }
}

TEST(CliLanguage, ReadsWindowsLanguageNames) {
    struct Row {
        const char* name;
        std::vector<std::string> languages;
        std::string_view language;
    };
    const Row rows[] = {
        {"language and territory", {"de-DE", "en-US"}, "de"},
        {"English first", {"en-US", "de-DE"}, ""},
        {"a territory not shipped", {"fr-CA"}, "fr"},
        {"the territory shipped", {"pt-BR"}, "pt_BR"},
        {"a script, and a language not shipped", {"zh-Hant-TW", "it-IT"}, "it"},
        {"none", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(chooseLanguage(row.languages, kShipped), row.language);
    }
}

}  // namespace
}  // namespace plimsa::cli
