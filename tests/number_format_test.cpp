// Writing numbers as text: floatToText and the four display formats built on it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/display_formats.h"
#include "calc/extended.h"
#include "calc/format_settings.h"
#include "calc/number_format.h"
#include "calc/number_text.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

using test_support::kDollar;
using test_support::kGermany;

// Every value in every display format, under "$", patterns 0/0, "," and ".".
struct DisplayRow {
    double value;
    const char* currency;
    const char* percent;
    const char* wholeNumber;
    const char* yearsResult;
};

TEST(NumberFormatDisplayFormats, WorkedExamples) {
    const DisplayRow rows[] = {
        {0, "$0.00", "0.00", "0", "0.0"},
        {0.125, "$0.13", "0.13", "0", "0.1"},
        {0.5, "$0.50", "0.50", "1", "0.5"},
        {2.5, "$2.50", "2.50", "3", "2.5"},
        {2.675, "$2.67", "2.67", "3", "2.7"},
        {7.125, "$7.13", "7.13", "7", "7.1"},
        {7.25, "$7.25", "7.25", "7", "7.3"},
        {9.96, "$9.96", "9.96", "10", "10.0"},
        {12.34, "$12.34", "12.30", "12", "12.0"},
        {12.5, "$12.50", "12.50", "13", "13.0"},
        {30, "$30.00", "30.00", "30", "30.0"},
        {99.5, "$99.50", "99.50", "100", "1E2"},
        {99.95, "$99.95", "100.00", "100", "1E2"},
        {123.4, "$123.40", "123.00", "123", "1.2E2"},
        {1000, "$1,000.00", "1E03", "1E3", "1E3"},
        {1234.5, "$1,234.50", "1.23E03", "1.23E3", "1.2E3"},
        {1234567.891, "$1,234,567.89", "1.23E06", "1.23E6", "1.2E6"},
        {1234567890123.45, "$1,234,567,890,123.40", "1.23E12", "1.23E12", "1.2E12"},
        {100000000000000, "1E14", "1E14", "1E14", "1E14"},
        {123456789012345, "1.2345678901235E14", "1.23E14", "1.23E14", "1.2E14"},
        {-1234.5, "($1,234.50)", "-1.23E03", "-1.23E3", "-1.2E3"},
        {-0.004, "$0.00", "0.00", "0", "0.0"},
        // Further values from the same rules.
        {999.5, "$999.50", "1E03", "1E3", "1E3"},
        {999.4, "$999.40", "999.00", "999", "1E3"},
        {-7.125, "($7.13)", "-7.13", "-7", "-7.1"},
        {0.05, "$0.05", "0.05", "0", "0.1"},
    };
    const FormatSettings settings = kDollar;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "value " << row.value);
        EXPECT_EQ(currencyFormat(row.value, settings), row.currency);
        EXPECT_EQ(percentFormat(row.value, settings), row.percent);
        EXPECT_EQ(wholeNumberFormat(row.value, settings), row.wholeNumber);
        EXPECT_EQ(yearsResultFormat(row.value, settings), row.yearsResult);
    }
}

// Currency patterns

struct PatternCase {
    int pattern;
    const char* text;
};

TEST(NumberFormatCurrency, PositivePatterns) {
    const PatternCase cases[] = {
        {0, "$1,234.50"},
        {1, "1,234.50$"},
        {2, "$ 1,234.50"},
        {3, "1,234.50 $"},
        // Above 3 counts as 3.
        {4, "1,234.50 $"},
        {99, "1,234.50 $"},
    };
    FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "positive pattern " << c.pattern);
        settings.positiveCurrencyPattern = c.pattern;
        settings.negativeCurrencyPattern = 1;
        EXPECT_EQ(currencyFormat(1234.5, settings), c.text);
    }
}

TEST(NumberFormatCurrency, NegativePatterns) {
    const PatternCase cases[] = {
        {0, "($1,234.50)"},
        {1, "-$1,234.50"},
        {2, "$-1,234.50"},
        {3, "$1,234.50-"},
        {4, "(1,234.50$)"},
        {5, "-1,234.50$"},
        {6, "1,234.50-$"},
        {7, "1,234.50$-"},
        {8, "-1,234.50 $"},
        {9, "-$ 1,234.50"},
        {10, "1,234.50 $-"},
        {11, "$ 1,234.50-"},
        {12, "$ -1,234.50"},
        {13, "1,234.50- $"},
        {14, "($ 1,234.50)"},
        {15, "(1,234.50 $)"},
        // Above 15 counts as 15.
        {16, "(1,234.50 $)"},
        {99, "(1,234.50 $)"},
    };
    FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "negative pattern " << c.pattern);
        settings.positiveCurrencyPattern = 1;
        settings.negativeCurrencyPattern = c.pattern;
        EXPECT_EQ(currencyFormat(-1234.5, settings), c.text);
    }
}

// Zero, also a negative value rounded to zero, is laid out by the positive pattern.
TEST(NumberFormatCurrency, ZeroUsesThePositivePattern) {
    FormatSettings settings = kDollar;
    settings.positiveCurrencyPattern = 3;
    settings.negativeCurrencyPattern = 1;
    for (const double value : {0.0, -0.0, -0.004}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        EXPECT_EQ(currencyFormat(value, settings), "0.00 $");
    }
}

TEST(NumberFormatCurrency, EuroSettings) {
    const FormatSettings settings = kGermany;
    EXPECT_EQ(currencyFormat(1234.5, settings), "1.234,50 €");
    EXPECT_EQ(currencyFormat(-1234.5, settings), "-1.234,50 €");
    EXPECT_EQ(currencyFormat(1234567.891, settings), "1.234.567,89 €");
    EXPECT_EQ(currencyFormat(0.5, settings), "0,50 €");
    // The fixed formats and the exponent form write the settings' decimal separator too.
    EXPECT_EQ(percentFormat(7.125, settings), "7,13");
    EXPECT_EQ(yearsResultFormat(12.34, settings), "12,0");
    EXPECT_EQ(wholeNumberFormat(1234.5, settings), "1,23E3");
    EXPECT_EQ(currencyFormat(123456789012345, settings), "1,2345678901235E14");
}

// The chart's ticks: the currency format without the decimals, in either region's patterns.
TEST(NumberFormatCurrency, WholeAmountsShowNoDecimals) {
    EXPECT_EQ(wholeCurrencyFormat(250000, kDollar), "$250,000");
    EXPECT_EQ(wholeCurrencyFormat(0, kDollar), "$0");
    EXPECT_EQ(wholeCurrencyFormat(1234567, kGermany), "1.234.567 €");
    EXPECT_EQ(wholeCurrencyFormat(-5000, kGermany), "-5.000 €");
}

TEST(NumberFormatCurrency, GroupsTheIntegerPartInThrees) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1, "$1.00"},
        {12, "$12.00"},
        {123, "$123.00"},
        {1234, "$1,234.00"},
        {12345, "$12,345.00"},
        {123456, "$123,456.00"},
        {1234567, "$1,234,567.00"},
        {15000000000000, "$15,000,000,000,000.00"},
        {99999999999999, "$99,999,999,999,999.00"},
        {999.999, "$1,000.00"},
    };
    const FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(currencyFormat(c.value, settings), c.text);
    }
}

TEST(NumberFormatCount, GroupsTheDigitsWithTheRegionsSeparatorAlone) {
    EXPECT_EQ(countFormat(360, kDollar), "360");
    EXPECT_EQ(countFormat(1560, kDollar), "1,560");
    EXPECT_EQ(countFormat(100000, kGermany), "100.000");
    FormatSettings ungrouped = kDollar;
    ungrouped.thousandsSeparator.clear();
    EXPECT_EQ(countFormat(98800, ungrouped), "98800");
}

TEST(NumberFormatCurrency, SeparatorAndSymbolSettings) {
    FormatSettings noGrouping = kDollar;
    noGrouping.thousandsSeparator = "";
    EXPECT_EQ(currencyFormat(1234.5, noGrouping), "$1234.50");
    EXPECT_EQ(currencyFormat(1234567.891, noGrouping), "$1234567.89");

    FormatSettings noSymbol = kDollar;
    noSymbol.currencySymbol = "";
    EXPECT_EQ(currencyFormat(1234.5, noSymbol), "1,234.50");
    EXPECT_EQ(currencyFormat(-1234.5, noSymbol), "(1,234.50)");
    noSymbol.positiveCurrencyPattern = 2;
    EXPECT_EQ(currencyFormat(1234.5, noSymbol), " 1,234.50");

    // Separators and symbols of more than one byte are written whole.
    FormatSettings swiss = kDollar;
    swiss.currencySymbol = "CHF";
    swiss.positiveCurrencyPattern = 2;
    swiss.thousandsSeparator = "’";
    EXPECT_EQ(currencyFormat(1234567.891, swiss), "CHF 1’234’567.89");
}

// Infinite and not-a-number values

TEST(NumberFormatSpecialValues, InfinityAndNotANumber) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const struct {
        const char* name;
        Extended value;
        const char* text;
    } cases[] = {
        {"inf", inf, "INF"},
        {"-inf", -inf, "-INF"},
        {"nan", nan, "NAN"},
        {"-nan", -nan, "NAN"},
    };
    const FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(currencyFormat(c.value, settings), c.text);
        EXPECT_EQ(percentFormat(c.value, settings), c.text);
        EXPECT_EQ(floatToText(c.value, FloatStyle::Fixed, 18, 0, settings), c.text);
    }
}

// The rounding rule and the precision limits, on floatToText directly

struct FloatTextCase {
    const char* name;
    Extended value;
    FloatStyle style;
    int precision;
    int decimals;
    const char* text;
};

void expectTexts(const std::vector<FloatTextCase>& cases, const FormatSettings& settings) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(floatToText(c.value, c.style, c.precision, c.decimals, settings), c.text);
    }
}

constexpr auto kFixed = FloatStyle::Fixed;
constexpr auto kCurrency = FloatStyle::Currency;

// Half away from zero, decided on the 18-digit expansion of the value.
TEST(NumberFormatRounding, HalfAwayFromZeroOnTheEighteenDigitExpansion) {
    const Extended justBelowEighth = std::nextafter(0.125L, 0.0L);
    expectTexts(
        {
            {"0.125", 0.125, kFixed, 18, 2, "0.13"},
            {"-0.125", -0.125, kFixed, 18, 2, "-0.13"},
            {"7.25 at one decimal", 7.25, kFixed, 2, 1, "7.3"},
            {"2.5 to whole", 2.5, kFixed, 3, 0, "3"},
            {"-2.5 to whole", -2.5, kFixed, 3, 0, "-3"},
            {"0.5 to whole", 0.5, kFixed, 3, 0, "1"},
            {"-0.5 to whole", -0.5, kFixed, 3, 0, "-1"},
            {"0.49 to whole", 0.49, kFixed, 3, 0, "0"},
            // Doubles stored just below a tie go down.
            {"2.675 double", 2.675, kFixed, 18, 2, "2.67"},
            {"-2.675 double", -2.675, kFixed, 18, 2, "-2.67"},
            {"1.005 double", 1.005, kFixed, 18, 2, "1.00"},
            {"2.675 double, currency", 2.675, kCurrency, 14, 2, "$2.67"},
            // The extended value nearest 2.675 expands to the tie itself, and goes up.
            {"2.675 extended", 2.675L, kFixed, 18, 2, "2.68"},
            // Just below a tie by less than the 18th digit: the expansion is the tie itself.
            {"0.125 less one extended unit", justBelowEighth, kFixed, 18, 2, "0.13"},
            {"0.125 less 1e-17", 0.125L - 1e-17L, kFixed, 18, 2, "0.12"},
            // The double 0.005 lies just above the tie; no digit is kept before rounding.
            {"0.005", 0.005, kFixed, 18, 2, "0.01"},
            {"0.0049", 0.0049, kFixed, 18, 2, "0.00"},
            {"0.0096", 0.0096, kFixed, 18, 2, "0.01"},
            // Carries through nines.
            {"9.999", 9.999, kFixed, 18, 2, "10.00"},
            {"0.999", 0.999, kFixed, 18, 2, "1.00"},
            {"99.95 to 3 digits", 99.95, kFixed, 3, 2, "100.00"},
            {"-99.95 to 3 digits", -99.95, kFixed, 3, 2, "-100.00"},
            {"99.949 to 3 digits", 99.949, kFixed, 3, 2, "99.90"},
            {"999.5 to 3 digits", 999.5, kFixed, 3, 0, "1E3"},
        },
        kDollar);
}

// A value rounded to zero, and a negative zero, are written without sign.
TEST(NumberFormatRounding, ZeroAfterRoundingHasNoSign) {
    expectTexts(
        {
            {"-0.0 fixed", -0.0, kFixed, 3, 2, "0.00"},
            {"-0.0 currency", -0.0, kCurrency, 14, 2, "$0.00"},
            {"-0.004 currency", -0.004, kCurrency, 14, 2, "$0.00"},
            {"-0.004 fixed", -0.004, kFixed, 3, 2, "0.00"},
            {"-0.4 whole", -0.4, kFixed, 3, 0, "0"},
            {"-0.04 one decimal", -0.04, kFixed, 2, 1, "0.0"},
            // More decimals than the value has leading zeros: no digit is left at all.
            {"-0.0004 fixed", -0.0004, kFixed, 3, 2, "0.00"},
            {"-1e-30 currency", -1e-30, kCurrency, 14, 2, "$0.00"},
            {"-1e-300 one decimal", -1e-300, kFixed, 2, 1, "0.0"},
            // A half cent is no zero.
            {"-0.005 currency", -0.005, kCurrency, 14, 2, "($0.01)"},
        },
        kDollar);

    FormatSettings minusFirst = kDollar;
    minusFirst.negativeCurrencyPattern = 1;
    EXPECT_EQ(currencyFormat(-0.004, minusFirst), "$0.00");
    EXPECT_EQ(currencyFormat(-0.005, minusFirst), "-$0.01");
}

// Decimals and missing digits: zeros fill the places the kept digits do not reach.
TEST(NumberFormatFixed, FillsDecimalsAndIntegerDigitsWithZeros) {
    expectTexts(
        {
            {"0.01 at four decimals", 0.01, kFixed, 18, 4, "0.0100"},
            {"0.0012 at three decimals", 0.0012, kFixed, 18, 3, "0.001"},
            {"0.000123 at six decimals", 0.000123, kFixed, 3, 6, "0.000123"},
            {"0.000123 to two digits", 0.000123, kFixed, 2, 6, "0.000120"},
            {"0.000123 at ten decimals", 0.000123, kFixed, 18, 10, "0.0001230000"},
            {"1e10 at two decimals", 1e10, kFixed, 18, 2, "10000000000.00"},
            {"1e17 at two decimals", 1e17, kFixed, 18, 2, "100000000000000000.00"},
            {"12345.678 to five digits", 12345.678, kFixed, 5, 2, "12346.00"},
            {"no separator at zero decimals", 0.4, kFixed, 18, 0, "0"},
            {"one digit at one decimal", 0.1, kFixed, 18, 1, "0.1"},
            // Small values never fall back to the exponent form: only integer digits do.
            {"0.000123 currency", 0.000123, kCurrency, 14, 2, "$0.00"},
            {"1e-10 at eighteen decimals", 1e-10, kFixed, 2, 18, "0.000000000100000000"},
        },
        kDollar);
}

// The precision is raised to 2 and lowered to 18.
TEST(NumberFormatFixed, PrecisionIsHeldBetweenTwoAndEighteen) {
    const Extended nineteenDigits = 1234567890123456789.0L;
    expectTexts(
        {
            {"precision 0", 123.4, kFixed, 0, 1, "1.2E2"},
            {"precision 1", 123.4, kFixed, 1, 1, "1.2E2"},
            {"precision -5", 12.34, kFixed, -5, 1, "12.0"},
            {"precision 2", 12.34, kFixed, 2, 1, "12.0"},
            {"eighteen digits", 123456789012345678.0L, kFixed, 18, 0, "123456789012345678"},
            {"nineteen digits, precision 18", nineteenDigits, kFixed, 18, 0,
             "1.23456789012345679E18"},
            {"nineteen digits, precision 25", nineteenDigits, kFixed, 25, 0,
             "1.23456789012345679E18"},
            {"nineteen digits, currency precision 30", nineteenDigits, kCurrency, 30, 2,
             "1.23456789012345679E18"},
        },
        kDollar);
}

// The exponent form: first digit, the remaining digits after the decimal separator, "E" and
// E - 1 padded with zeros to `decimals` digits when that is 1 to 4. No sign for a positive
// exponent, no grouping, no currency symbol.
TEST(NumberFormatExponentForm, PadsTheExponentToTheDecimals) {
    expectTexts(
        {
            {"decimals 0", 1234.5, kFixed, 3, 0, "1.23E3"},
            {"decimals 1", 1234.5, kFixed, 3, 1, "1.23E3"},
            {"decimals 2", 1234.5, kFixed, 3, 2, "1.23E03"},
            {"decimals 3", 1234.5, kFixed, 3, 3, "1.23E003"},
            {"decimals 4", 1234.5, kFixed, 3, 4, "1.23E0003"},
            {"decimals 5", 1234.5, kFixed, 3, 5, "1.23E3"},
            {"decimals 18", 1234.5, kFixed, 3, 18, "1.23E3"},
            {"currency decimals 3", 1234.5, kCurrency, 3, 3, "1.23E003"},
            {"currency decimals 4", -1234.5, kCurrency, 2, 4, "-1.2E0003"},
            {"two-digit exponent, decimals 1", 1.5e20, kFixed, 3, 1, "1.5E20"},
            {"two-digit exponent, decimals 3", 1.5e20, kFixed, 3, 3, "1.5E020"},
            {"two-digit exponent, decimals 4", 1.5e20, kFixed, 3, 4, "1.5E0020"},
            {"three-digit exponent, decimals 2", 1e300, kFixed, 3, 2, "1E300"},
            {"four-digit exponent", 1e4000L, kCurrency, 14, 2, "1E4000"},
            {"negative currency", -1e15, kCurrency, 14, 2, "-1E15"},
            {"negative currency, many digits", -123456789012345.0, kCurrency, 14, 2,
             "-1.2345678901235E14"},
            {"rounded up into the exponent form", 99999999999999.999, kCurrency, 14, 2, "1E14"},
        },
        kDollar);
}

// Round trip: a currency or percent text that the format writes in fixed form, stripped by
// numbersonly and converted, gives back the displayed value; stored as a double and formatted
// again it gives the same text. Negative values lose their sign and the exponent form its "E"
// in the stripping, so only non-negative fixed-form texts qualify.
std::vector<double> roundTripValues() {
    std::vector<double> values = {0,
                                  0.001,
                                  0.005,
                                  0.01,
                                  0.125,
                                  0.995,
                                  1,
                                  2.675,
                                  7.125,
                                  9.96,
                                  12.34,
                                  99.95,
                                  99.994,
                                  123.4,
                                  999.4,
                                  1234.5,
                                  1234567.891,
                                  98765432109.876,
                                  1234567890123.45,
                                  99999999999999.0};
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> exponent(-3.0, 14.0);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(std::pow(10.0, exponent(random)));
    }
    return values;
}

// Half a unit in the last place of the text: 2 decimals, or 14 significant digits for the
// currency format; 2 decimals or 3 significant digits for the percent format.
Extended halfUnit(double value, int precision) {
    const int integerDigits = value < 1 ? 0 : static_cast<int>(std::floor(std::log10(value))) + 1;
    return 0.5L * std::pow(10.0L, std::max(integerDigits - precision, -2));
}

// Each display text read back stripped gives a value that shows as the same text, in extended
// precision and once stored as double, within half a unit in the text's last place.
TEST(NumberFormatRoundTrip, DisplayedTextReadsBackAsTheDisplayedValue) {
    struct Row {
        const char* name;
        std::string (*format)(Extended, const FormatSettings&);
        const char* suffix;
        int precision;       // significant digits the format keeps
        int minimumChecked;  // values shown without an exponent
    };
    const Row rows[] = {
        {"currency", currencyFormat, "", 14, 1500},
        {"percent", percentFormat, "%", 3, 300},
    };
    const FormatSettings& settings = kDollar;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto shown = [&](Extended value) { return row.format(value, settings) + row.suffix; };
        int checked = 0;
        for (const double value : roundTripValues()) {
            const std::string text = shown(value);
            if (text.find('E') != std::string::npos) {
                continue;
            }
            SCOPED_TRACE(text);
            ++checked;
            const Extended read = *strippedReading(text, settings);
            EXPECT_EQ(shown(read), text);
            EXPECT_EQ(shown(static_cast<double>(read)), text);
            EXPECT_LE(std::fabs(read - value), halfUnit(value, row.precision) * (1 + 1e-12L));
        }
        EXPECT_GT(checked, row.minimumChecked);
    }
}

}  // namespace
}  // namespace plimsa
