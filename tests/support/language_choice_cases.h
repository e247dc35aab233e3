#pragma once

// Which language a user's list of languages gets, as one table for both fronts: the rule itself
// (tests/language_choice_test.cpp), plimsa-calc's catalogues (tests/cli_language_test.cpp) and
// the windows' translations (tests/window/qt_translations_test.cpp) each run every row.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace plimsa::test_support {

// The translations the program ships, as both fronts name them.
inline constexpr std::array<std::string_view, 6> kShippedLanguages = {"de", "es", "fr",
                                                                      "it", "nl", "pt_BR"};

struct LanguageChoiceCase {
    const char* name;
    std::vector<std::string> wanted;  // most wanted first
    std::string_view chosen;          // empty: English
};

inline const std::vector<LanguageChoiceCase>& languageChoiceCases() {
    static const std::vector<LanguageChoiceCase> cases = {
        {"a language shipped", {"de-DE"}, "de"},
        {"the first language shipped", {"sw-KE", "it-IT"}, "it"},
        {"a language shipped after an empty name", {"", "fr"}, "fr"},
        {"English after a shipped language", {"de-AT", "en-US"}, "de"},
        {"English first", {"en-GB", "de-DE"}, ""},
        {"English alone", {"en"}, ""},
        {"an unshipped language, then English, then a shipped one", {"sv", "en", "de"}, ""},
        {"as Qt lists LANGUAGE=sv:en:de",
         {"sv", "sv-Latn-SE", "sv-SE", "en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"},
         ""},
        {"the C locale", {"C", "de_DE"}, ""},
        {"the C locale in UTF-8", {"C.UTF-8"}, ""},
        {"POSIX", {"POSIX"}, ""},
        {"a language not shipped", {"sw-KE"}, ""},
        {"no language", {}, ""},
        // A language shipped without a territory serves every territory.
        {"Austria's German", {"de-AT"}, "de"},
        {"Switzerland's German", {"de-CH"}, "de"},
        {"Canada's French", {"fr-CA"}, "fr"},
        {"Belgium's Dutch", {"nl-BE"}, "nl"},
        {"Mexico's Spanish", {"es-MX"}, "es"},
        {"Latin America's Spanish", {"es-419"}, "es"},
        {"Switzerland's Italian", {"it-CH"}, "it"},
        // A language shipped only for another territory is read more easily than English.
        {"the territory shipped", {"pt-BR"}, "pt_BR"},
        {"another territory than the one shipped", {"pt-PT"}, "pt_BR"},
        {"the language alone, shipped only for a territory", {"pt"}, "pt_BR"},
        {"another territory, before another language shipped", {"pt-PT", "de-DE"}, "pt_BR"},
        // How the systems spell the names.
        {"the C library's name with codeset and modifier", {"de_DE.UTF-8@euro"}, "de"},
        {"the C library's name of the territory shipped", {"pt_BR.UTF-8"}, "pt_BR"},
        {"names in other cases", {"PT_br"}, "pt_BR"},
        {"a script", {"de-Latn-AT"}, "de"},
        {"a script, another territory", {"pt-Latn-PT"}, "pt_BR"},
        {"a script, and a language not shipped", {"zh-Hant-TW", "it-IT"}, "it"},
    };
    return cases;
}

}  // namespace plimsa::test_support
