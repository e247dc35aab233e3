#include "platform/regional_formats.h"

#include <climits>
#include <clocale>
#include <optional>
#include <string_view>

#if defined(__has_include) && __has_include(<langinfo.h>) && __has_include(<iconv.h>)
#include <iconv.h>
#include <langinfo.h>
#define PLIMSA_HAVE_ICONV 1
#endif

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace plimsa {

namespace {

constexpr int kUnsaid = CHAR_MAX;

bool said(int value) {
    return value != kUnsaid;
}

std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

// Symbol before or after the number, with or without a space, picks one of four patterns.
int choose(int precedes, int separated, int symbolFirst, int numberFirst, int symbolFirstSpaced,
           int numberFirstSpaced) {
    const bool first = precedes != 0;
    if (separated == 0) {
        return first ? symbolFirst : numberFirst;
    }
    return first ? symbolFirstSpaced : numberFirstSpaced;
}

int positivePattern(const LocaleConventions& c) {
    if (!said(c.positiveSymbolPrecedes) || !said(c.positiveSeparatedBySpace)) {
        return 0;
    }
    // SN, NS, S N, N S
    return choose(c.positiveSymbolPrecedes, c.positiveSeparatedBySpace, 0, 1, 2, 3);
}

int negativePattern(const LocaleConventions& c) {
    if (!said(c.negativeSymbolPrecedes) || !said(c.negativeSeparatedBySpace) ||
        !said(c.negativeSignPosition)) {
        return 0;
    }
    const int precedes = c.negativeSymbolPrecedes;
    const int spaced = c.negativeSeparatedBySpace;
    switch (c.negativeSignPosition) {
        case 0:  // parentheses: (SN) (NS) (S N) (N S)
            return choose(precedes, spaced, 0, 4, 14, 15);
        case 2:  // sign last: SN- NS- S N- N S-
            return choose(precedes, spaced, 3, 7, 11, 10);
        case 4:  // sign right after the symbol: S-N N-S S -N N- S
            return choose(precedes, spaced, 2, 6, 12, 13);
        default:  // sign first or right before the symbol: -SN -NS -S N -N S
            return choose(precedes, spaced, 1, 5, 9, 8);
    }
}

// A number of the C library's locale conventions: a char, CHAR_MAX where the locale gives none.
int conventionNumber(char value) {
    return static_cast<unsigned char>(value);
}

#ifdef PLIMSA_HAVE_ICONV
// A locale text in the locale's own character set, as UTF-8.
std::string toUtf8(const char* text, const char* codeset) {
    std::string in(text != nullptr ? text : "");
    if (in.empty() || codeset == nullptr || std::string_view(codeset) == "UTF-8") {
        return in;
    }
    const iconv_t converter = iconv_open("UTF-8", codeset);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports a failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return in;
    }
    std::string out(in.size() * 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) {
        return in;
    }
    out.resize(out.size() - outLeft);
    return out;
}
#endif

// An empty thousands separator means none; one of two or more characters is unreadable, and so
// is an empty decimal separator: those keep the defaults.
void takeSeparators(FormatSettings& settings, const std::string& thousands,
                    const std::string& decimal) {
    if (codePoints(thousands) <= 1) {
        settings.thousandsSeparator = thousands;
    }
    if (codePoints(decimal) == 1) {
        settings.decimalSeparator = decimal;
    }
}

#ifdef _WIN32
std::string toUtf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

// A locale text, or nothing when the locale does not say.
std::optional<std::string> localeText(const wchar_t* locale, LCTYPE item) {
    const int size = GetLocaleInfoEx(locale, item, nullptr, 0);
    if (size <= 0) {
        return std::nullopt;
    }
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    if (GetLocaleInfoEx(locale, item, text.data(), size) <= 0) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(size) - 1);  // the terminating null
    return toUtf8(text);
}

// A locale number within [0, highest], or nothing.
std::optional<int> localeNumber(const wchar_t* locale, LCTYPE item, int highest) {
    DWORD value = 0;
    // With LOCALE_RETURN_NUMBER the buffer holds a DWORD; its size is counted in wide characters.
    const int got =
        GetLocaleInfoEx(locale, item | LOCALE_RETURN_NUMBER, reinterpret_cast<LPWSTR>(&value),
                        static_cast<int>(sizeof(value) / sizeof(wchar_t)));
    if (got <= 0 || value > static_cast<DWORD>(highest)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
#endif

}  // namespace

FormatSettings formatSettingsFrom(const LocaleConventions& conventions) {
    FormatSettings settings;
    settings.currencySymbol = conventions.currencySymbol;
    settings.positiveCurrencyPattern = positivePattern(conventions);
    settings.negativeCurrencyPattern = negativePattern(conventions);
    takeSeparators(settings, conventions.thousandsSeparator, conventions.decimalSeparator);
    settings.currencyDecimals = said(conventions.fractionDigits) ? conventions.fractionDigits : 0;
    return settings;
}

LocaleConventions currentLocaleConventions() {
    const std::lconv* lc = std::localeconv();
#ifdef PLIMSA_HAVE_ICONV
    const char* codeset = nl_langinfo(CODESET);
    const auto text = [codeset](const char* s) { return toUtf8(s, codeset); };
#else
    const auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
#endif
    LocaleConventions c;
    c.currencySymbol = text(lc->currency_symbol);
    c.thousandsSeparator = text(lc->thousands_sep);
    c.decimalSeparator = text(lc->decimal_point);
    c.positiveSymbolPrecedes = conventionNumber(lc->p_cs_precedes);
    c.positiveSeparatedBySpace = conventionNumber(lc->p_sep_by_space);
    c.negativeSymbolPrecedes = conventionNumber(lc->n_cs_precedes);
    c.negativeSeparatedBySpace = conventionNumber(lc->n_sep_by_space);
    c.negativeSignPosition = conventionNumber(lc->n_sign_posn);
    c.fractionDigits = conventionNumber(lc->frac_digits);
    return c;
}

#ifdef _WIN32
FormatSettings windowsLocaleFormatSettings(const wchar_t* localeName) {
    // Windows numbers the currency patterns as FormatSettings does.
    constexpr int kLastPositivePattern = 3;
    constexpr int kLastNegativePattern = 15;
    constexpr int kMostDecimals = 9;
    FormatSettings settings;
    settings.currencySymbol = localeText(localeName, LOCALE_SCURRENCY).value_or("");
    settings.positiveCurrencyPattern =
        localeNumber(localeName, LOCALE_ICURRENCY, kLastPositivePattern).value_or(0);
    settings.negativeCurrencyPattern =
        localeNumber(localeName, LOCALE_INEGCURR, kLastNegativePattern).value_or(0);
    takeSeparators(settings,
                   localeText(localeName, LOCALE_STHOUSAND).value_or(settings.thousandsSeparator),
                   localeText(localeName, LOCALE_SDECIMAL).value_or(settings.decimalSeparator));
    settings.currencyDecimals =
        localeNumber(localeName, LOCALE_ICURRDIGITS, kMostDecimals).value_or(0);
    return settings;
}

FormatSettings userFormatSettings() {
    return windowsLocaleFormatSettings(LOCALE_NAME_USER_DEFAULT);
}
#else
FormatSettings userFormatSettings() {
    std::setlocale(LC_ALL, "");
    return formatSettingsFrom(currentLocaleConventions());
}
#endif

}  // namespace plimsa
