#pragma once

// The user's regional number and currency settings: from the C library's locale, or on Windows
// from the user's locale through the Win32 API.

#include <string>

#include "calc/format_settings.h"

namespace plimsa {

// What the C library's locale says, as localeconv() gives it (texts in UTF-8). A number field of
// CHAR_MAX means the locale does not say.
struct LocaleConventions {
    std::string currencySymbol;
    std::string thousandsSeparator;
    std::string decimalSeparator;
    int positiveSymbolPrecedes = 0;
    int positiveSeparatedBySpace = 0;
    int negativeSymbolPrecedes = 0;
    int negativeSeparatedBySpace = 0;
    int negativeSignPosition = 0;
    int fractionDigits = 0;
};

// The format settings that the conventions give: the currency patterns by the POSIX
// positions, a separator only when it is one character, the defaults for anything unsaid.
FormatSettings formatSettingsFrom(const LocaleConventions& conventions);

// The conventions of the current C locale (LC_MONETARY and LC_NUMERIC).
LocaleConventions currentLocaleConventions();

// The format settings of the user's locale. Sets the program's C locale from the environment
// (setlocale(LC_ALL, "")), as the window toolkit does at start-up. On Windows they come from the
// user's locale (GetLocaleInfoEx) and the C locale is left alone.
FormatSettings userFormatSettings();

#ifdef _WIN32
// The format settings of a Windows locale by name ("de-DE"), or of the user's locale for
// nullptr, with the same defaults as above for anything the locale does not say.
FormatSettings windowsLocaleFormatSettings(const wchar_t* localeName);
#endif

}  // namespace plimsa
