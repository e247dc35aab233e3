// The user's languages as this system keeps them: the thin layer under plimsa-calc's choice of
// language (cli/message_language.cpp), which is tested on its own.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/user_language.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace plimsa::cli {

#ifdef _WIN32

// The display languages the user chose, as Qt asks for them: "de-DE", "en-US".
std::vector<std::string> systemUserLanguages() {
    ULONG count = 0;
    ULONG length = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) == FALSE) {
        return {};
    }
    std::wstring names(length, L'\0');
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length) == FALSE) {
        return {};
    }
    // A list of names each ended by a zero, the list by a second one. The names are ASCII.
    std::vector<std::string> languages;
    std::wstring_view rest(names.data(), length);
    while (!rest.empty() && rest.front() != L'\0') {
        const std::wstring_view name = rest.substr(0, rest.find(L'\0'));
        std::string narrow;
        for (const wchar_t character : name) {
            narrow += character < 0x80 ? static_cast<char>(character) : '?';
        }
        languages.push_back(narrow);
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    }
    return languages;
}

#else

std::vector<std::string> systemUserLanguages() {
    const auto variable = [](const char* name) {
        const char* const value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    return userLanguages({.language = variable("LANGUAGE"),
                          .lcAll = variable("LC_ALL"),
                          .lcMessages = variable("LC_MESSAGES"),
                          .lang = variable("LANG")});
}

#endif

}  // namespace plimsa::cli
