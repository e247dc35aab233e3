// The entries beyond the calculator's four read a number as the region writes it, or refuse the
// text: never a different number than the one shown.

#include "calc/strict_number.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

using test_support::kDollar;
using test_support::kGermany;

constexpr Cents kTrillion = 100'000'000'000'000;

// Whole-number readings share this type, and there the value is the plain number: cents(12) means
// 12, not 0.12.
StrictReading cents(std::int64_t value) {
    return StrictReading{value, std::nullopt};
}

StrictReading refused(NumberFault fault) {
    return StrictReading{std::nullopt, fault};
}

// One text with the reading expected in each region. A reading holds a value or a fault; {} holds
// neither and is what a blank entry gives, which is no error.
struct AmountCase {
    const char* text;
    StrictReading dollars;  // in a region that writes "$1,234.56"
    StrictReading euros;    // in one that writes "1.234,56 €"
};

TEST(StrictNumber, AmountsAsTheRegionWritesThem) {
    const NumberFault no = NumberFault::NotANumber;
    // The same mark changes meaning with the region: 1.005 has three decimals in dollars and is
    // refused, but in euros the point groups and it is 1005.00, or 100500 cents. A minus gives
    // Negative only when the rest is a number in that region, so -$5 is Negative in dollars and
    // NotANumber in euros. Leading zeros do not count towards the size: a long run of them before
    // a 1 is still 100 cents.
    const AmountCase cases[] = {
        {"", {}, {}},
        {"   ", {}, {}},
        {"100", cents(10000), cents(10000)},
        {" 100 ", cents(10000), cents(10000)},
        {"0", cents(0), cents(0)},
        {"1,234.56", cents(123456), refused(no)},
        {"1.234,56", refused(no), cents(123456)},
        {"1234.5", cents(123450), refused(no)},
        {"1234,5", refused(no), cents(123450)},
        {"12.", cents(1200), refused(no)},
        {".5", cents(50), refused(no)},
        {"$1,000", cents(100000), refused(no)},
        {"$ 5", cents(500), refused(no)},
        {"5$", cents(500), refused(no)},
        {"1.000 \u20ac", refused(no), cents(100000)},
        {"\u20ac5", refused(no), cents(500)},
        {"1\u00a0234,5", refused(no), refused(no)},
        // The readings the calculator's own fields would give: 13, 12, 15, 1005.
        {"1e3", refused(no), refused(no)},
        {"12abc", refused(no), refused(no)},
        {"1,5", refused(no), cents(150)},
        {"100.5", cents(10050), refused(no)},
        {"abc", refused(no), refused(no)},
        {"1,23,456", refused(no), refused(no)},
        {"1234,567", refused(no), refused(NumberFault::TooManyDecimals)},
        {"1,2345", refused(no), refused(NumberFault::TooManyDecimals)},
        {",123", refused(no), refused(NumberFault::TooManyDecimals)},
        {"1..5", refused(no), refused(no)},
        {"$", refused(no), refused(no)},
        {"+5", refused(no), refused(no)},
        {"5 5", refused(no), refused(no)},
        {"1.005", refused(NumberFault::TooManyDecimals), cents(100500)},
        {"-5", refused(NumberFault::Negative), refused(NumberFault::Negative)},
        {"\u22125", refused(NumberFault::Negative), refused(NumberFault::Negative)},
        {"($5.00)", refused(NumberFault::Negative), refused(no)},
        {"-$5", refused(NumberFault::Negative), refused(no)},
        {"$-5", refused(NumberFault::Negative), refused(no)},
        {"-5 \u20ac", refused(no), refused(NumberFault::Negative)},
        {"-abc", refused(no), refused(no)},
        {"999999999999.99", cents(kTrillion - 1), refused(no)},
        {"1000000000000", refused(NumberFault::TooLarge), refused(NumberFault::TooLarge)},
        {"00000000000000000001", cents(100), cents(100)},
        {"99999999999999999", refused(NumberFault::TooLarge), refused(NumberFault::TooLarge)},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readStrictAmount(c.text, kDollar, kTrillion), c.dollars);
        EXPECT_EQ(readStrictAmount(c.text, kGermany, kTrillion), c.euros);
    }
}

TEST(StrictNumber, AmountsOfAnyLengthAreJudgedWithoutConverting) {
    // Past the range of every floating-point type: refused, not overflowed.
    for (const std::size_t digits : {309U, 2000U, 5000U}) {
        EXPECT_EQ(readStrictAmount(std::string(digits, '9'), kDollar, kTrillion),
                  refused(NumberFault::TooLarge));
        EXPECT_EQ(readStrictWholeNumber(std::string(digits, '9'), kDollar),
                  refused(NumberFault::TooLarge));
    }
}

TEST(StrictNumber, SpacesGroupWhereTheRegionGroupsWithASpace) {
    // Keeps the comma and the euro sign of the German settings and changes the grouping mark
    // alone, to a narrow no-break space.
    FormatSettings france = kGermany;
    france.thousandsSeparator = "\u202f";
    // A plain, a no-break and a narrow no-break space all group here, although the settings name
    // just the last.
    for (const char* text : {"1 234,5", "1\u00a0234,5", "1\u202f234,5", "1 234,50 \u20ac"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readStrictAmount(text, france, kTrillion), cents(123450));
    }
    // A space does not excuse wrong grouping: the group after it must have three digits.
    EXPECT_EQ(readStrictAmount("12 34,5", france, kTrillion), refused(NumberFault::NotANumber));
}

TEST(StrictNumber, WholeNumbers) {
    const NumberFault no = NumberFault::NotANumber;
    // A decimal mark is refused even with nothing after it, so 12. fails here though it is a
    // dollar amount of 1200 cents. A currency symbol is refused too. The region's grouping mark
    // still counts: 1.000 is 1000 in euros.
    const AmountCase cases[] = {
        {"", {}, {}},
        {"12", cents(12), cents(12)},
        {" 007 ", cents(7), cents(7)},
        {"1,000", cents(1000), refused(no)},
        {"1.000", refused(no), cents(1000)},
        {"12.", refused(no), refused(no)},
        {"1.5", refused(no), refused(no)},
        {"1e3", refused(no), refused(no)},
        {"12abc", refused(no), refused(no)},
        {"-3", refused(NumberFault::Negative), refused(NumberFault::Negative)},
        {"$3", refused(no), refused(no)},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readStrictWholeNumber(c.text, kDollar), c.dollars);
        EXPECT_EQ(readStrictWholeNumber(c.text, kGermany), c.euros);
    }
}

TEST(StrictNumber, PercentsAsTheRegionWritesThemWithAnyDecimals) {
    const StrictDecimal no{std::nullopt, NumberFault::NotANumber};
    const StrictDecimal negative{std::nullopt, NumberFault::Negative};
    const auto rate = [](double value) { return StrictDecimal{value, std::nullopt}; };
    struct Case {
        const char* text;
        StrictDecimal dollars;
        StrictDecimal euros;
    };
    // A percent sign may stand before or after the number, but not twice. Decimals are not limited
    // to two as with amounts, so 7.125 is accepted in dollars; in euros its point groups, giving
    // 7125.
    const Case cases[] = {
        {"", {}, {}},
        {" 7.5 ", rate(7.5), no},
        {"7,5", no, rate(7.5)},
        {"7.5%", rate(7.5), no},
        {"7,5 %", no, rate(7.5)},
        {"%7.5", rate(7.5), no},
        {"7.125", rate(7.125), rate(7125.0)},
        {"0.1", rate(0.1), no},
        {"0,1", no, rate(0.1)},
        {"0", rate(0.0), rate(0.0)},
        {"12.", rate(12.0), no},
        {",5", no, rate(0.5)},
        {"1,000.25", rate(1000.25), no},
        {"1.000,25", no, rate(1000.25)},
        // What the calculator's fields would read as 13 or 12; a currency is no rate.
        {"1e3", no, no},
        {"12abc", no, no},
        {"abc", no, no},
        {"%", no, no},
        {"7.5%%", no, no},
        {"$7.5", no, no},
        {"7,5 \u20ac", no, no},
        {"7.5.1", no, no},
        {"-1", negative, negative},
        {"-7,5 %", no, negative},
        {"-%5", negative, negative},
        {"-abc", no, no},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readStrictPercent(c.text, kDollar), c.dollars);
        EXPECT_EQ(readStrictPercent(c.text, kGermany), c.euros);
    }
    // Judged without converting past 10^15; decimals of any length converted once.
    EXPECT_EQ(readStrictPercent(std::string(5000, '9'), kDollar),
              (StrictDecimal{std::nullopt, NumberFault::TooLarge}));
    // The largest whole number below 10^15; a double holds it exactly, so the comparison needs no
    // tolerance.
    EXPECT_EQ(readStrictPercent("999999999999999", kDollar), rate(999999999999999.0));
    // 5000 threes differ from a third by far less than the spacing of doubles, so the result must
    // equal the double nearest to a third.
    EXPECT_EQ(readStrictPercent("0." + std::string(5000, '3'), kDollar), rate(1.0 / 3.0));
    // The text is 10^-401, below the smallest double of about 4.9 x 10^-324, and comes back as
    // zero rather than as a fault.
    EXPECT_EQ(readStrictPercent("0." + std::string(400, '0') + "1", kDollar), rate(0.0));
}

TEST(StrictNumber, AnAmountWrittenForAFieldReadsBackTheSame) {
    for (const Cents value : {Cents{0}, Cents{5}, Cents{123456}, kTrillion - 1}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(readStrictAmount(amountEntryText(value, kDollar), kDollar, kTrillion),
                  cents(value));
        EXPECT_EQ(readStrictAmount(amountEntryText(value, kGermany), kGermany, kTrillion),
                  cents(value));
        EXPECT_EQ(readStrictAmount(amountExample(kGermany), kGermany, kTrillion), cents(123456));
    }
    // The text for a field has no grouping mark and no symbol, and the cents keep their leading
    // zero: 123405 is 1234,05, not 1234,5.
    EXPECT_EQ(amountEntryText(123405, kGermany), "1234,05");
}

TEST(StrictNumber, QuotedEntriesAreCutPastFortyCharactersAndKeepOneLine) {
    EXPECT_EQ(quotedEntry("12abc"), "12abc");
    // Forty characters pass whole; past that the first forty stay and an ellipsis is added, so a
    // cut text has 41 characters.
    EXPECT_EQ(quotedEntry(std::string(40, '9')), std::string(40, '9'));
    EXPECT_EQ(quotedEntry(std::string(8732, '9')), std::string(40, '9') + "\u2026");
    EXPECT_EQ(quotedEntry("5\t100\n6\t200"), "5 100 6 200");
    // Characters, not bytes: a cut never splits one.
    std::string signs;
    // Each euro sign takes three bytes in UTF-8, so a cut after 40 bytes would keep 13 signs and
    // one byte of the next.
    for (int i = 0; i < 41; ++i) {
        signs += "\u20ac";
    }
    std::string forty;
    for (int i = 0; i < 40; ++i) {
        forty += "\u20ac";
    }
    EXPECT_EQ(quotedEntry(signs), forty + "\u2026");
    // Bytes that are no UTF-8 are cut too, at four bytes a character.
    EXPECT_EQ(quotedEntry(std::string(1000, '\x89')), std::string(160, '\x89') + "\u2026");
}

}  // namespace
}  // namespace plimsa
