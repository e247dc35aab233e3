#pragma once

// Which language plimsa-calc speaks: the one the windows would choose, the first of the user's
// list that the program has, unless English (or the C locale) comes before it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plimsa::cli {

// The environment's locale variables, empty where unset.
struct LocaleVariables {
    std::string_view language = {};  // LANGUAGE: a colon-separated list, "de:fr"
    std::string_view lcAll = {};
    std::string_view lcMessages = {};
    std::string_view lang = {};
};

// The user's languages, most wanted first, as Qt lists them on Linux: LANGUAGE's list where it
// is set, otherwise the first set of LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> userLanguages(const LocaleVariables& variables);

// The first of `wanted` (locale names as the system gives them: "de_DE.UTF-8@euro", "de-DE",
// "pt_BR") that one of `shipped` serves, each tried whole and then without its territory and
// script: "de_DE" is served by "de", while "pt" is not served by "pt_BR". Empty for English: a
// name in English, "C" or "POSIX" ends the search, and so does the end of the list.
std::string_view chooseLanguage(std::span<const std::string> wanted,
                                std::span<const std::string_view> shipped);

// The user's languages from this process's environment; on Windows the user's display
// languages.
std::vector<std::string> systemUserLanguages();

}  // namespace plimsa::cli
