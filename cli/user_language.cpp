#include "cli/user_language.h"

#include <algorithm>
#include <cctype>

namespace plimsa::cli {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE", "de-DE" -> "de_DE", "PT_br" -> "pt_BR": the language in lower
// case, a two-letter territory in upper case, without the codeset and modifier.
std::string localeName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::string normalised;
    std::size_t partStart = 0;
    while (partStart <= name.size()) {
        const std::size_t partEnd = std::min(name.find_first_of("_-", partStart), name.size());
        const std::string_view part = name.substr(partStart, partEnd - partStart);
        const bool isLanguage = partStart == 0;
        const bool isTerritory = !isLanguage && part.size() == 2;
        if (!isLanguage) {
            normalised += '_';
        }
        for (const char character : part) {
            const auto byte = static_cast<unsigned char>(character);
            normalised += static_cast<char>(isLanguage    ? std::tolower(byte)
                                            : isTerritory ? std::toupper(byte)
                                                          : character);
        }
        partStart = partEnd + 1;
    }
    return normalised;
}

bool meansEnglish(std::string_view name) {
    return name == "c" || name == "posix" || name == "en" || name.starts_with("en_");
}

}  // namespace

std::vector<std::string> userLanguages(const LocaleVariables& variables) {
    std::vector<std::string> languages;
    if (!variables.language.empty()) {
        std::string_view rest = variables.language;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (colon != 0) {
                languages.emplace_back(rest.substr(0, colon));
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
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

std::string_view chooseLanguage(std::span<const std::string> wanted,
                                std::span<const std::string_view> shipped) {
    for (const std::string& entry : wanted) {
        std::string name = localeName(entry);
        if (meansEnglish(name)) {
            return {};
        }
        // "de_DE" tried whole, then as "de".
        while (!name.empty()) {
            const auto found = std::ranges::find(shipped, name);
            if (found != shipped.end()) {
                return *found;
            }
            const std::size_t lastPart = name.rfind('_');
            name.resize(lastPart == std::string::npos ? 0 : lastPart);
        }
    }
    return {};
}

}  // namespace plimsa::cli
