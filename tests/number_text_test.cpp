// Reading number text: numbersonly, the conversion textToFloat, and the stripped and plain
// readings of a field.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "calc/display_formats.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/format_settings.h"
#include "calc/number_text.h"
#include "tests/support/calc_cases.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

using test_support::kDollar;
using test_support::kGermany;

std::string floatError(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

using test_support::convertErrorOf;

// numbersonly

struct StripCase {
    const char* text;
    const char* stripped;
};

TEST(NumberTextNumbersOnly, KeepsDigitsAndEveryDot) {
    const StripCase cases[] = {
        {"$1,234.50", "1234.50"},
        {"7.13%", "7.13"},
        {"($1,234.50)", "1234.50"},
        {"-5", "5"},
        {"1E2", "12"},
        {"abc", ""},
        {"", ""},
        {"1.2.3", "1.2.3"},
        {"..", ".."},
        {" 0 9 ", "09"},
        {"+-eE\t,", ""},
        {"1.234,50 €", "1.23450"},
        {"a1b2c3", "123"},
        // Adjacent characters to delete: the walk must look again at the one that moved up.
        {"$$1,,2", "12"},
        // Digits outside ASCII are dropped.
        {"١٢3", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbersonly(c.text, "."), c.stripped);
    }
}

TEST(NumberTextNumbersOnly, KeepsTheDecimalSeparatorOfTheRegion) {
    const StripCase cases[] = {
        {"1.234,50 €", "1234,50"},
        {"(1.234,50 €)", "1234,50"},
        {"7,13%", "7,13"},
        {"1,,2.", "1,,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbersonly(c.text, ","), c.stripped);
    }
    // A separator of more than one byte is kept whole; its bytes alone are not.
    EXPECT_EQ(numbersonly("1\u066c234\u066b5", "\u066b"), "1234\u066b5");
    EXPECT_EQ(numbersonly("1\xd9\x66"
                          "2",
                          "\u066b"),
              "12");
}

// textToFloat, accepted forms

struct FloatCase {
    const char* text;
    Extended value;
};

TEST(NumberTextToFloat, AcceptsPlainNumberForms) {
    const FloatCase cases[] = {
        {"5", 5.0L},          {"5.", 5.0L},      {".5", 0.5L},         {".", 0.0L},
        {"0", 0.0L},          {"007", 7.0L},     {"+30", 30.0L},       {"-30", -30.0L},
        {"-.5", -0.5L},       {"   30", 30.0L},  {"30   ", 30.0L},     {" -1.5 ", -1.5L},
        {"1234.50", 1234.5L}, {"7.125", 7.125L}, {"1E2", 100.0L},      {"1e2", 100.0L},
        {"1E+2", 100.0L},     {"1E-2", 0.01L},   {"-1.5E3", -1500.0L}, {".5E1", 5.0L},
        {".E5", 0.0L},        {"1E", 1.0L},      {"1E+", 1.0L},        {"1E-", 1.0L},
        {"2.5e0", 2.5L},      {"1E2 ", 100.0L},
    };
    const FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToFloat(c.text, settings), c.value);
    }
}

TEST(NumberTextToFloat, NegativeZeroKeepsItsSign) {
    const Extended value = textToFloat("-0", kDollar);
    EXPECT_EQ(value, 0.0L);
    EXPECT_TRUE(std::signbit(value));
}

// The value is the whole number of the mantissa's digits scaled by a power of ten, rounded
// once to extended precision: the literals below are the nearest extended values.
TEST(NumberTextToFloat, RoundsOnceToExtendedPrecision) {
    const FloatCase cases[] = {
        {"0.1", 0.1L},
        // More digits than a double holds, fewer than the extended significand.
        {"1234567890123456789", 1234567890123456789.0L},
        {"12345678901234567.89", 12345678901234567.89L},
        // Past the 64-bit whole numbers.
        {"98765432109876543210", 98765432109876543210.0L},
        // Powers of ten past the exactly representable ones.
        {"1E30", 1e30L},
        {"3E-28", 3e-28L},
        {"0.3E-29", 3e-30L},
        {"1234567.891", 1234567.891L},
        {"1234567890123.45", 1234567890123.45L},
        {"9.96", 9.96L},
        {"0.000123", 0.000123L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {"0.0000000000000000000000000000001", 1e-31L},
        {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
        {"12345678901234567890E-30", 12345678901234567890e-30L},
    };
    const FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToFloat(c.text, settings), c.value);
    }
}

// The exponent's digits are taken only while its value is below 500: a fourth digit is still
// taken after 499 or less, never after 500 or more.
TEST(NumberTextToFloat, ExponentDigitsStopAtFiveHundred) {
    const FloatCase accepted[] = {
        {"1E499", 1e499L},
        {"1E500", 1e500L},
        {"1E0500", 1e500L},
        {"1E-500", 1e-500L},
        {"1E4000", 1e4000L},
        {"1E-4000", 1e-4000L},
        // Below the smallest extended value: an underflow to zero is no error.
        {"1E-4999", 0.0L},
    };
    const FormatSettings settings = kDollar;
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToFloat(c.text, settings), c.value);
    }
    for (const char* text : {"1E5000", "1E-5000", "0E5000", "1E50000", "1E5001"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(convertErrorOf([&] { textToFloat(text, settings); }), floatError(text));
    }
}

TEST(NumberTextToFloat, RejectsValuesPastTheExtendedRange) {
    const FormatSettings settings = kDollar;
    EXPECT_EQ(textToFloat("1.18E4932", settings), 1.18e4932L);
    EXPECT_EQ(textToFloat("-1.18E4932", settings), -1.18e4932L);
    for (const char* text : {"1.19E4932", "-1.19E4932", "1E4933", "1E4999", "100000E4928"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(convertErrorOf([&] { textToFloat(text, settings); }), floatError(text));
    }
}

// textToFloat, rejected forms: the message carries the text exactly as given.

TEST(NumberTextToFloat, RejectsEverythingElseWithTheTextInTheMessage) {
    const char* const texts[] = {
        "",      " ",     "+",    "-",     " - ",   "+-5",    "--5",   "5-",    "5+",
        "- 5",   "1.2.3", "..",   "1,5",   "1,234", "\t5",    "5\t",   "\t",    "5\n",
        "$5",    "5%",    "5 %",  "1 2",   "abc",   "E5",     "e",     "1E2E3", "1E2.5",
        "1E--2", "1E 2",  "1EE2", "1D2",   "0x10",  "INF",    "NAN",   "5a",    "1.5.",
        "(5)",   "5,",    "١٢",   "1e+-2", "1E2-",  "1.0E1.", "+.E1-",
    };
    const FormatSettings settings = kDollar;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(convertErrorOf([&] { textToFloat(text, settings); }), floatError(text));
    }
}

// Only the decimal separator of the settings is accepted.
TEST(NumberTextToFloat, AcceptsOnlyTheSettingsDecimalSeparator) {
    const FormatSettings comma = kGermany;
    const FloatCase accepted[] = {
        {"3,5", 3.5L}, {",5", 0.5L}, {",", 0.0L}, {"-1,5E2", -150.0L}, {"75", 75.0L},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToFloat(c.text, comma), c.value);
    }
    // Neither "." nor the thousands separator of these settings is a decimal separator.
    for (const char* text : {"3.5", ".5", ".", "1.234,50", "3,5,", "1.23450"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(convertErrorOf([&] { textToFloat(text, comma); }), floatError(text));
    }

    // A separator of more than one byte is matched whole.
    FormatSettings arabic = kDollar;
    arabic.decimalSeparator = "٫";
    EXPECT_EQ(textToFloat("3٫5", arabic), 3.5L);
    EXPECT_EQ(convertErrorOf([&] { textToFloat("3.5", arabic); }), floatError("3.5"));
}

// The stripped and plain readings of a field

struct ReadingCase {
    const char* text;
    Extended value;
};

TEST(NumberTextStrippedReading, ReadsTheDigitsAndDotsOfTheField) {
    const ReadingCase cases[] = {
        {"$1,234.50", 1234.5L},
        // The sign of the negative currency pattern is lost.
        {"($1,234.50)", 1234.5L},
        {"-5", 5.0L},
        {"$.", 0.0L},
        // An exponent-form text loses its "E": 1E14 becomes 114.
        {"1E14", 114.0L},
        {"1.2345678901235E14", 1.234567890123514L},
        {"1E03%", 103.0L},
        {"7.13%", 7.13L},
        {" 30 years ", 30.0L},
        {"1 000", 1000.0L},
    };
    const FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Extended> value = strippedReading(c.text, settings);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(NumberTextStrippedReading, EmptyFieldReadsNothing) {
    EXPECT_FALSE(strippedReading("", kDollar).has_value());
    EXPECT_FALSE(plainReading("", kDollar).has_value());
}

// The message carries the stripped text, not the field's own.
TEST(NumberTextStrippedReading, FailsWithTheStrippedTextInTheMessage) {
    const StripCase cases[] = {
        {"abc", ""},         {" ", ""},    {"$", ""}, {"1.2.3", "1.2.3"},
        {"$1.2.3", "1.2.3"}, {"..", ".."}, {"-", ""},
    };
    const FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(convertErrorOf([&] { strippedReading(c.text, settings); }),
                  floatError(c.stripped));
    }
}

// Under "," as decimal separator the stripping keeps the comma and drops the dots, so the
// region's own display texts and typed decimals read as meant.
TEST(NumberTextStrippedReading, CommaDecimalSeparator) {
    const FormatSettings settings = kGermany;
    EXPECT_EQ(strippedReading("1.234,50 €", settings).value(), 1234.5L);
    EXPECT_EQ(strippedReading("-1.234,50 €", settings).value(), 1234.5L);
    EXPECT_EQ(strippedReading("7,5", settings).value(), 75.0L / 10);
    EXPECT_EQ(strippedReading("7,13%", settings).value(), 713.0L / 100);
    EXPECT_EQ(strippedReading("7.5", settings).value(), 75.0L);
    EXPECT_EQ(strippedReading("1234 €", settings).value(), 1234.0L);
    EXPECT_EQ(convertErrorOf([&] { strippedReading("1,2,3", settings); }), floatError("1,2,3"));
}

TEST(NumberTextPlainReading, ReadsTheFieldUnchanged) {
    const ReadingCase cases[] = {
        {" 30 ", 30.0L}, {"+30", 30.0L},  {"30.", 30.0L}, {".5", 0.5L},
        {".", 0.0L},     {"1E2", 100.0L}, {"1E", 1.0L},   {"-2.5", -2.5L},
    };
    const FormatSettings settings = kDollar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Extended> value = plainReading(c.text, settings);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

// The message carries the field's own text.
TEST(NumberTextPlainReading, FailsWithTheFieldTextInTheMessage) {
    const FormatSettings settings = kDollar;
    for (const char* text : {"3,5", "\t30", "1E5000", "30 years", " ", "$30", "1.2.3"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(convertErrorOf([&] { plainReading(text, settings); }), floatError(text));
    }
}

}  // namespace
}  // namespace plimsa
