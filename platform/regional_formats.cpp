#include "platform/regional_formats.h"

#include <climits>
#include <clocale>
#include <string_view>

#if defined(__has_include) && __has_include(<langinfo.h>) && __has_include(<iconv.h>)
#include <iconv.h>
#include <langinfo.h>
#define PLIMSA_HAVE_ICONV 1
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

#ifdef PLIMSA_HAVE_ICONV
// A locale text in the locale's own character set, as UTF-8.
std::string toUtf8(const char* text, const char* codeset) {
    std::string in(text != nullptr ? text : "");
    if (in.empty() || codeset == nullptr || std::string_view(codeset) == "UTF-8") {
        return in;
    }
    const iconv_t converter = iconv_open("UTF-8", codeset);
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

}  // namespace

FormatSettings formatSettingsFrom(const LocaleConventions& conventions) {
    FormatSettings settings;
    settings.currencySymbol = conventions.currencySymbol;
    settings.positiveCurrencyPattern = positivePattern(conventions);
    settings.negativeCurrencyPattern = negativePattern(conventions);
    // An empty thousands separator means none; one of two or more characters is unreadable.
    if (codePoints(conventions.thousandsSeparator) <= 1) {
        settings.thousandsSeparator = conventions.thousandsSeparator;
    }
    if (codePoints(conventions.decimalSeparator) == 1) {
        settings.decimalSeparator = conventions.decimalSeparator;
    }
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
    c.positiveSymbolPrecedes = lc->p_cs_precedes;
    c.positiveSeparatedBySpace = lc->p_sep_by_space;
    c.negativeSymbolPrecedes = lc->n_cs_precedes;
    c.negativeSeparatedBySpace = lc->n_sep_by_space;
    c.negativeSignPosition = lc->n_sign_posn;
    c.fractionDigits = lc->frac_digits;
    return c;
}

FormatSettings userFormatSettings() {
    std::setlocale(LC_ALL, "");
    return formatSettingsFrom(currentLocaleConventions());
}

}  // namespace plimsa
