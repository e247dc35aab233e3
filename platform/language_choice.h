#pragma once

// Which of the program's translations a user reads: one rule for the windows and plimsa-calc, on
// the user's list of languages however the front read it (Qt's, the environment's, Windows').

#include <span>
#include <string>
#include <string_view>

namespace plimsa {

// The one of `shipped` (the translations' names: "de", "pt_BR") that speaks to a user who wants
// `wanted`, most wanted first (locale names as Qt or the system gives them: "de-DE",
// "de_DE.UTF-8@euro", "zh-Hant-TW", "C"). Each wanted language is served, before the next is
// tried, by its own name, then without its script or territory ("de_AT" by "de"), and otherwise
// by the language shipped for another territory ("pt_PT" and "pt" by "pt_BR"), which reads
// better than English. Empty for English: a name in English, "C" or "POSIX" ends the search,
// English being the program's own language, and so does the end of the list.
std::string_view chooseLanguage(std::span<const std::string> wanted,
                                std::span<const std::string_view> shipped);

}  // namespace plimsa
