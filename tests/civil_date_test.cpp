// The schedule's calendar: day counts, month stepping held to the month's end, leap years and
// the ISO date text.

#include <gtest/gtest.h>

#include <optional>

#include "calc/civil_date.h"

namespace plimsa {
namespace {

// The fixed counts anchor the epoch and its sign; the round trip alone would still pass if both
// conversions were off by the same number of days.
TEST(CivilDate, DayCountsMatchKnownDatesAndRoundTripOverCenturies) {
    EXPECT_EQ(daysSinceEpoch({1970, 1, 1}), 0);
    // 30 years of 365 days plus 7 leap days make 10957 for 1 January 2000; January's 31 and
    // February's 29 bring it to 11017.
    EXPECT_EQ(daysSinceEpoch({2000, 3, 1}), 11017);
    EXPECT_EQ(daysSinceEpoch({1969, 12, 31}), -1);
    EXPECT_EQ(daysSinceEpoch({2024, 2, 29}), 19782);
    EXPECT_EQ(daysSinceEpoch({1, 1, 1}), -719162);
    // Every day from 1599 to 2401 comes back as itself and follows the one before.
    CivilDate previous = dateFromDays(daysSinceEpoch({1599, 1, 1}) - 1);
    // The range takes in century years that are leap (1600, 2000, 2400) and those that are not,
    // such as 1700 and 2100. Starting previous one day early lets the first pass check order too.
    for (long long day = daysSinceEpoch({1599, 1, 1}); day <= daysSinceEpoch({2401, 1, 1}); ++day) {
        const CivilDate date = dateFromDays(day);
        ASSERT_TRUE(isValidDate(date)) << day;
        ASSERT_EQ(daysSinceEpoch(date), day);
        ASSERT_LT(previous, date);
        ASSERT_EQ(addDays(previous, 1), date);
        ASSERT_EQ(addDays(date, 14), dateFromDays(day + 14));
        ASSERT_EQ(addDays(date, 28), dateFromDays(day + 28));
        previous = date;
    }
}

TEST(CivilDate, LeapYearsFollowTheGregorianRule) {
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2023));
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    // 2100 divides by 100 but not by 400, so February stays at 28 days.
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_FALSE(isValidDate({2023, 2, 29}));
    EXPECT_TRUE(isValidDate({2000, 2, 29}));
}

TEST(CivilDate, ALaterMonthKeepsTheDayOrTakesTheMonthsLastDay) {
    struct Case {
        const char* name;
        CivilDate from;
        long long months;
        CivilDate expected;
    };
    // Months count from the original date, not from a shortened one: 31 January plus 2 is 31
    // March, where two single steps would give 28 March. 359 months are 29 years and 11 months, so
    // January 2027 reaches December 2056.
    const Case cases[] = {
        {"31 January to a leap February", {2024, 1, 31}, 1, {2024, 2, 29}},
        {"31 January to a common February", {2023, 1, 31}, 1, {2023, 2, 28}},
        {"31 January two months on is 31 March", {2023, 1, 31}, 2, {2023, 3, 31}},
        {"31 January to April", {2023, 1, 31}, 3, {2023, 4, 30}},
        {"29 February a year on", {2024, 2, 29}, 12, {2025, 2, 28}},
        {"29 February four years on", {2024, 2, 29}, 48, {2028, 2, 29}},
        {"across the year's end", {2023, 11, 15}, 3, {2024, 2, 15}},
        {"thirty years on", {2027, 1, 31}, 359, {2056, 12, 31}},
        {"backwards", {2024, 3, 31}, -1, {2024, 2, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(addMonths(c.from, c.months), c.expected);
    }
    EXPECT_EQ(addDays({2024, 2, 22}, 7), (CivilDate{2024, 2, 29}));
    EXPECT_EQ(addDays({2023, 12, 25}, 14), (CivilDate{2024, 1, 8}));
}

TEST(CivilDate, IsoTextReadsOnlyRealDatesAndWritesThemBack) {
    struct Case {
        const char* text;
        std::optional<CivilDate> expected;
    };
    // The refused rows cover days and months out of range, year zero, a missing leading zero,
    // other separators, trailing text, a sign and empty text.
    const Case cases[] = {
        {"2024-02-29", CivilDate{2024, 2, 29}},
        {"0001-01-01", CivilDate{1, 1, 1}},
        {"9999-12-31", CivilDate{9999, 12, 31}},
        {"2023-02-29", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"2024-04-31", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2024-1-01", std::nullopt},
        {"2024/01/01", std::nullopt},
        {"2024-01-01x", std::nullopt},
        {"+024-01-01", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseIsoDate(c.text), c.expected);
        // Refused rows hold no date to write back, and dereferencing an empty optional is
        // undefined.
        if (c.expected) {
            EXPECT_EQ(isoDateText(*c.expected), c.text);
        }
    }
}

}  // namespace
}  // namespace plimsa
