/*
 * Lists the wanted languages from locale values handed in by the caller.
 */
#include "cli/user_language.h"

namespace plimsa::cli {

std::vector<std::string> userLanguages(const LocaleVariables& variables) {
    std::vector<std::string> languages;
    if (!variables.language.empty()) {
        std::string_view rest = variables.language;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // Empty entries are skipped: "de::fr" gives "de" and "fr".
            if (colon != 0) {
                languages.emplace_back(rest.substr(0, colon));
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        // Returns even when the list held only colons, so the other variables are not consulted
        // then.
        return languages;
    }
    for (const std::string_view variable :
         {variables.lcAll, variables.lcMessages, variables.lang}) {
        if (!variable.empty()) {
            languages.emplace_back(variable);
            break;
        }
    }
    return languages;
}

}  // namespace plimsa::cli
