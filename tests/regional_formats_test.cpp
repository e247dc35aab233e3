/*
 * Checks how a locale's currency conventions become the patterns, separators and decimals of
 * FormatSettings. The first tests fill LocaleConventions by hand and pass it to
 * formatSettingsFrom, so they depend on no installed locale. The fixture tests go the whole way:
 * use() switches the process's C locale, currentLocaleConventions() reads it, formatSettingsFrom()
 * converts it, and TearDown switches back. On Windows one more test compares the settings that
 * windowsLocaleFormatSettings gives.
 */
#include "platform/regional_formats.h"
#include "tests/support/format_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <ostream>
#include <string>

namespace plimsa {

// A failed comparison shows every setting.
void PrintTo(const FormatSettings& s, std::ostream* out) {
    *out << "{\"" << s.currencySymbol << "\", " << s.positiveCurrencyPattern << ", "
         << s.negativeCurrencyPattern << ", \"" << s.thousandsSeparator << "\", \""
         << s.decimalSeparator << "\", " << s.currencyDecimals << "}";
}

namespace {

// The numbers follow the C library's lconv, where CHAR_MAX means that the locale does not say. The
// texts and the two decimals are fixed, so a test that varies the numbers can put a changed result
// down to them.
LocaleConventions conventions(int pPrecedes, int pSpaced, int nPrecedes, int nSpaced,
                              int signPosition) {
    LocaleConventions c;
    c.currencySymbol = "$";
    c.thousandsSeparator = ",";
    c.decimalSeparator = ".";
    c.positiveSymbolPrecedes = pPrecedes;
    c.positiveSeparatedBySpace = pSpaced;
    c.negativeSymbolPrecedes = nPrecedes;
    c.negativeSeparatedBySpace = nSpaced;
    c.negativeSignPosition = signPosition;
    c.fractionDigits = 2;
    return c;
}

// The expected numbers are Win32's positive currency patterns: 0 is $1, 1 is 1$, 2 is $ 1 and 3 is
// 1 $. A symbol after the amount thus adds 1 and a space adds 2.
TEST(RegionalFormats, PositivePatternFollowsSymbolSideAndSpace) {
    struct Row {
        int precedes, spaced, pattern;
    };
    // A spacing of 2 must count as a space just as 1 does: {0, 2, 3} and {0, 1, 3} expect the same
    // pattern.
    const Row rows[] = {{1, 0, 0}, {0, 0, 1}, {1, 1, 2}, {0, 1, 3}, {1, 2, 2}, {0, 2, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.precedes << "/" << row.spaced);
        const auto c = conventions(row.precedes, row.spaced, 1, 0, 1);
        EXPECT_EQ(formatSettingsFrom(c).positiveCurrencyPattern, row.pattern);
    }
}

TEST(RegionalFormats, NegativePatternFollowsSignPositionSymbolSideAndSpace) {
    struct Row {
        int signPosition, precedes, spaced, pattern;
    };
    // Between them the rows reach each Win32 negative pattern from 0 to 15. {1, 0, 1, 8}, for one,
    // is a leading sign with a spaced symbol after the amount: -1 $.
    const Row rows[] = {
        {0, 1, 0, 0}, {0, 0, 0, 4}, {0, 1, 1, 14}, {0, 0, 1, 15},  // parentheses
        {1, 1, 0, 1}, {1, 0, 0, 5}, {1, 1, 1, 9},  {1, 0, 1, 8},   // sign first
        {3, 1, 0, 1}, {3, 0, 0, 5}, {3, 1, 1, 9},  {3, 0, 1, 8},   // sign before the symbol
        {2, 1, 0, 3}, {2, 0, 0, 7}, {2, 1, 1, 11}, {2, 0, 1, 10},  // sign last
        {4, 1, 0, 2}, {4, 0, 0, 6}, {4, 1, 1, 12}, {4, 0, 1, 13},  // sign after the symbol
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "sign " << row.signPosition << " precedes "
                                        << row.precedes << " spaced " << row.spaced);
        const auto c = conventions(1, 0, row.precedes, row.spaced, row.signPosition);
        EXPECT_EQ(formatSettingsFrom(c).negativeCurrencyPattern, row.pattern);
    }
}

// CHAR_MAX must be recognised before the numbers are used: read as a mere nonzero value it would
// mean a leading, spaced symbol, pattern 2 instead of 0.
TEST(RegionalFormats, UnsaidItemsGiveTheDefaults) {
    LocaleConventions c = conventions(CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX);
    // The helper always sets two decimals, so the unsaid count has to be put in afterwards.
    c.fractionDigits = CHAR_MAX;
    const FormatSettings s = formatSettingsFrom(c);
    EXPECT_EQ(s.positiveCurrencyPattern, 0);
    EXPECT_EQ(s.negativeCurrencyPattern, 0);
    EXPECT_EQ(s.currencyDecimals, 0);
}

TEST(RegionalFormats, SeparatorsAreOneCharacterOrTheDefault) {
    struct Row {
        const char* name;
        std::string thousands, decimal;
        std::string expectedThousands, expectedDecimal;
    };
    // Length is counted in characters, not bytes: in UTF-8 U+202F takes three bytes and U+066B
    // two, yet both are kept, while "ab" and "::" fall back to the comma and the point.
    const Row rows[] = {
        {"plain", ".", ",", ".", ","},
        {"no thousands separator", "", ".", "", "."},
        {"two-character texts are unreadable", "ab", "::", ",", "."},
        {"a multi-byte character is one character", "\u202f", "\u066b", "\u202f", "\u066b"},
        {"empty decimal separator", ",", "", ",", "."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LocaleConventions c = conventions(1, 0, 1, 0, 1);
        c.thousandsSeparator = row.thousands;
        c.decimalSeparator = row.decimal;
        const FormatSettings s = formatSettingsFrom(c);
        EXPECT_EQ(s.thousandsSeparator, row.expectedThousands);
        EXPECT_EQ(s.decimalSeparator, row.expectedDecimal);
    }
}

// The real locales, as the C library defines them.
class RegionalFormatsOfLocale : public testing::Test {
  protected:
    // setlocale changes the whole process, so a locale left behind would reach the tests that run
    // next. GoogleTest calls TearDown after a skipped or failed body too.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // Windows's C library has no POSIX locale names, and Windows reads the formats from the
    // Win32 locale instead (WindowsRegionalFormats below).
    static bool posixLocales() {
#ifdef _WIN32
        return false;
#else
        return true;
#endif
    }

    // On a name the C library does not know, setlocale returns null and leaves the locale as it
    // was, so the caller must check the result before reading any conventions.
    bool use(const char* name) {
        return std::setlocale(LC_ALL, name) != nullptr;
    }
};

constexpr const char* kNoPosixLocales =
    "Windows reads the regional formats from its own locales, not the C library's";

// The name serves twice: it is handed to setlocale, and its first five characters become the
// test's name.
struct InstalledLocale {
    const char* name;
    FormatSettings expected;
};

// Each locale skips on its own when it is not installed.
class RegionalFormatsOfInstalledLocale : public RegionalFormatsOfLocale,
                                         public testing::WithParamInterface<InstalledLocale> {};

TEST_P(RegionalFormatsOfInstalledLocale, AreTheLocalesOwn) {
    if (!posixLocales()) {
        GTEST_SKIP() << kNoPosixLocales;
    }
    if (!use(GetParam().name)) {
        GTEST_SKIP() << GetParam().name << " is not installed (scripts/setup.sh generates it)";
    }
    // currentLocaleConventions takes no argument: it reads the locale that use() has just set, so
    // the order of the two calls matters.
    EXPECT_EQ(formatSettingsFrom(currentLocaleConventions()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, RegionalFormatsOfInstalledLocale,
                         testing::Values(InstalledLocale{"en_US.UTF-8",
                                                         test_support::kUnitedStates},
                                         InstalledLocale{"de_DE.UTF-8", test_support::kGermany}),
                         [](const testing::TestParamInfo<InstalledLocale>& row) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "en_US.UTF-8" is cut to "en_US" before the point and the
                             // hyphen.
                             return std::string(row.param.name).substr(0, 5);
                         });

// The C locale exists in every C library, so a failure to select it is an error here and not a
// reason to skip.
TEST_F(RegionalFormatsOfLocale, TheCLocaleHasNoSymbolAndNoGrouping) {
    ASSERT_TRUE(use("C"));
    EXPECT_EQ(formatSettingsFrom(currentLocaleConventions()),
              (FormatSettings{.currencySymbol = "",
                              .positiveCurrencyPattern = 0,
                              .negativeCurrencyPattern = 0,
                              .thousandsSeparator = "",
                              .decimalSeparator = ".",
                              .currencyDecimals = 0}));
}

#ifdef _WIN32
// The Win32 locales: texts converted from UTF-16, pattern numbers taken as they are; an unknown
// locale gives the defaults.
TEST(WindowsRegionalFormats, ComeFromTheWin32Locale) {
    struct Row {
        const wchar_t* locale;
        FormatSettings expected;
        bool negativePatternVaries;  // Windows versions (and Wine) disagree on en-US's
    };
    const Row rows[] = {
        {L"en-US", {"$", 0, 0, ",", ".", 2}, true},
        {L"de-DE", {"\u20ac", 3, 8, ".", ",", 2}, false},
        {L"xx-NOWHERE", {"", 0, 0, ",", ".", 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.locale);
        FormatSettings expected = row.expected;
        const FormatSettings actual = windowsLocaleFormatSettings(row.locale);
        // Copying the actual pattern into the expectation makes that one field match by itself,
        // while the other five are still compared.
        if (row.negativePatternVaries) {
            expected.negativeCurrencyPattern = actual.negativeCurrencyPattern;
        }
        EXPECT_EQ(actual, expected);
    }
}
#endif

}  // namespace
}  // namespace plimsa
