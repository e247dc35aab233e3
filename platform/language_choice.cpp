#include "platform/language_choice.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace plimsa {

namespace {

// A locale name's parts, spelt as the translations' names spell them: "de", "Hant", "TW".
struct LocaleName {
    std::string language;   // lower case
    std::string script;     // four letters, the first upper case
    std::string territory;  // two letters upper case, or three digits
};

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool isLetters(std::string_view text, std::size_t length) {
    return text.size() == length && std::ranges::all_of(text, [](char c) {
               return std::isalpha(static_cast<unsigned char>(c)) != 0;
           });
}

bool isDigits(std::string_view text, std::size_t length) {
    return text.size() == length && std::ranges::all_of(text, [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// "de_DE.UTF-8@euro" -> de, DE; "zh-Hant-TW" -> zh, Hant, TW; "PT_br" -> pt, BR. The codeset and
// modifier are dropped, and so is any other part (a variant).
LocaleName parsed(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    LocaleName parts;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("_-", start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (start == 0) {
            std::ranges::transform(part, std::back_inserter(parts.language), lower);
        } else if (isLetters(part, 4)) {
            parts.script = upper(part.front());
            std::ranges::transform(part.substr(1), std::back_inserter(parts.script), lower);
        } else if (isLetters(part, 2) || isDigits(part, 3)) {
            std::ranges::transform(part, std::back_inserter(parts.territory), upper);
        }
        start = end + 1;
    }
    return parts;
}

bool meansEnglish(const LocaleName& name) {
    return name.language == "en" || name.language == "c" || name.language == "posix";
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string name;
    for (const std::string_view part : parts) {
        if (!part.empty()) {
            name += name.empty() ? "" : "_";
            name += part;
        }
    }
    return name;
}

// The shipped translation for the name, or for the name without its territory or script.
std::string_view shippedFor(const LocaleName& name, std::span<const std::string_view> shipped) {
    for (const std::string& candidate : {joined({name.language, name.script, name.territory}),
                                         joined({name.language, name.territory}),
                                         joined({name.language, name.script}), name.language}) {
        const auto found = std::ranges::find(shipped, candidate);
        if (found != shipped.end()) {
            return *found;
        }
    }
    return {};
}

// A shipped translation of the same language for another territory, in the same script.
std::string_view shippedForAnotherTerritory(const LocaleName& name,
                                            std::span<const std::string_view> shipped) {
    const auto found = std::ranges::find_if(shipped, [&name](std::string_view language) {
        const LocaleName other = parsed(language);
        return other.language == name.language &&
               (other.script.empty() || name.script.empty() || other.script == name.script);
    });
    return found != shipped.end() ? *found : std::string_view();
}

}  // namespace

std::string_view chooseLanguage(std::span<const std::string> wanted,
                                std::span<const std::string_view> shipped) {
    for (const std::string& entry : wanted) {
        const LocaleName name = parsed(entry);
        if (name.language.empty()) {
            continue;
        }
        if (meansEnglish(name)) {
            return {};
        }
        if (const std::string_view found = shippedFor(name, shipped); !found.empty()) {
            return found;
        }
        if (const std::string_view found = shippedForAnotherTerritory(name, shipped);
            !found.empty()) {
            return found;
        }
    }
    return {};
}

}  // namespace plimsa
