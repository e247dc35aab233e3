#pragma once

// The user's list of languages as plimsa-calc reads it, without Qt; which of them it speaks is
// chosen by the windows' rule (platform/language_choice.h).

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

// The user's languages from this process's environment; on Windows the user's display
// languages.
std::vector<std::string> systemUserLanguages();

}  // namespace plimsa::cli
