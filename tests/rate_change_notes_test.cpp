// What the rate changes of a schedule did, in sentences, and the rates' texts: each change that
// took effect with its payment, each that did not with the reason, the region's writing.

#include "calc/rate_change_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/rate_text.h"
#include "calc/schedule.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

using test_support::kDollar;
using test_support::kGermany;

// Schedules with hand-set rate changes go through rateChangeSentences and rateChangeNotes, and
// single rates through plainRateText, rateText and aprText, all compared as exact text. Changes
// and outcomes are matched by position, so both lists given to withChanges need the same length
// and order. Dates are written by this function, with slashes and the day first, so 1/3/2024 is
// March 1.
std::string dashed(const CivilDate& date) {
    return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
           std::to_string(date.year);
}

// $1,000 at 12 % monthly over 6 months, with the plan and what the schedule says it did set by
// hand: the sentences read only those.
Schedule withChanges(std::vector<RateChange> plan, std::vector<RateChangeApplied> applied,
                     bool dated) {
    // The loan's amounts are in dollars, unlike the payments in the applied outcomes, which are in
    // cents: 172.55 here, but 17060 for $170.60. The 0.5 is the term in years.
    Loan loan{1000, 12, 172.55, 0.5, Period::Monthly, {}};
    if (dated) {
        loan.firstPaymentDate = CivilDate{2024, 1, 31};
    }
    // The loan has no rate changes yet when the schedule is built, so the plan and outcome set
    // below are not computed from it. The dereference relies on buildSchedule accepting this loan.
    Schedule schedule = *buildSchedule(loan).schedule;
    schedule.loan.rateChanges.changes = std::move(plan);
    schedule.rateChanges = RateChangeOutcome{.changes = std::move(applied), .spans = {{1, 12}}};
    return schedule;
}

TEST(RateChangeNotes, EveryChangeSaysWhatItDidOrWhyItDidNothing) {
    struct Case {
        const char* name;
        std::vector<RateChange> plan;
        // One entry for each planned change: the first payment at the new rate and, if it was
        // recomputed, the new payment. An empty entry means the change took no effect.
        std::vector<RateChangeApplied> applied;
        bool dated;
        std::vector<std::string> sentences;
        // Holds one text per change, empty where the change took effect, so a note's position
        // still identifies its change.
        std::vector<std::string> notes;
    };
    // In the first case payments fall at month ends from January 31, 2024, so the first one on or
    // after May 1 is payment 5, on May 31. Its outcome has no payment amount, and the sentence
    // then gives the rate alone.
    const Case cases[] = {
        {"a recomputed payment, then a kept one",
         {{3, 7.5}, {CivilDate{2024, 5, 1}, 6.125}},
         {{3, 17060}, {5, std::nullopt}},
         true,
         {"From payment 3 the rate is 7.5% and the payment $170.60.",
          "From payment 5 the rate is 6.125%."},
         {"", ""}},
        {"a payment never reached, its number grouped",
         {{1200, 9}},
         {{}},
         false,
         {"The rate change at payment 1,200 takes no effect: the loan is repaid before then."},
         {"The rate change at payment 1,200 takes no effect: the loan is repaid before then."}},
        {"a date past the end",
         {{CivilDate{2025, 1, 1}, 9}},
         {{}},
         true,
         {"The rate change on 1/1/2025 takes no effect: the loan is repaid before then."},
         {"The rate change on 1/1/2025 takes no effect: the loan is repaid before then."}},
        {"a date in a schedule without dates, after one that took effect",
         {{2, 11}, {CivilDate{2024, 3, 1}, 9}},
         {{2, 17250}, {}},
         false,
         {"From payment 2 the rate is 11% and the payment $172.50.",
          "The rate change on 1/3/2024 takes no effect: the schedule has no payment dates."},
         {"", "The rate change on 1/3/2024 takes no effect: the schedule has no payment dates."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = withChanges(c.plan, c.applied, c.dated);
        EXPECT_EQ(rateChangeSentences(schedule, kDollar, dashed), c.sentences);
        EXPECT_EQ(rateChangeNotes(schedule, kDollar, dashed), c.notes);
    }
}

TEST(RateChangeNotes, RatesAndPaymentsFollowTheRegion) {
    // The change names a payment number, so it needs no dates in the schedule.
    const Schedule schedule = withChanges({{3, 7.5}}, {{3, 123456}}, false);
    EXPECT_EQ(rateChangeSentences(schedule, kGermany, dashed),
              (std::vector<std::string>{"From payment 3 the rate is 7,5% and the payment "
                                        "1.234,56 \u20ac."}));
}

TEST(RateChangeNotes, AScheduleWithoutRateChangesHasNone) {
    const Schedule schedule = *buildSchedule({1000, 12, 172.55, 0.5, Period::Monthly, {}}).schedule;
    EXPECT_TRUE(rateChangeSentences(schedule, kDollar, dashed).empty());
    EXPECT_TRUE(rateChangeNotes(schedule, kDollar, dashed).empty());
}

TEST(RateText, ARateIsWrittenTheShortestWayThatReadsBackTheSame) {
    const struct {
        double percent;
        const char* text;
    } cases[] = {
        {7.5, "7.5"},
        {7, "7"},
        {6.1, "6.1"},
        {7.125, "7.125"},
        {0.00001, "0.00001"},
        {99.99, "99.99"},
        {1.0 / 3, "0.3333333333333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Small rates must stay in fixed notation: 0.00001, not an exponent form.
        EXPECT_EQ(plainRateText(c.percent), c.text);
        // The equality is exact, with no tolerance, so dropping a digit that matters from the text
        // of 1.0 / 3 would fail here.
        EXPECT_EQ(std::stod(plainRateText(c.percent)), c.percent);
    }
    EXPECT_EQ(rateText(7.5, kGermany), "7,5%");
    EXPECT_EQ(rateText(1234.5, kDollar), "1234.5%");  // never grouped
}

TEST(RateText, TheAprHasThreeDecimalsInTheRegionsWriting) {
    // The fourth decimal onward decides the rounding: 6.382451 stays at 6.382, while 6.38251 goes
    // up to 6.383. Unlike rateText, this keeps trailing zeros and puts a space before the percent
    // sign.
    EXPECT_EQ(aprText(6.382451, kDollar), "6.382 %");
    EXPECT_EQ(aprText(6.38251, kDollar), "6.383 %");
    EXPECT_EQ(aprText(12, kDollar), "12.000 %");
    EXPECT_EQ(aprText(6.382451, kGermany), "6,382 %");
}

}  // namespace
}  // namespace plimsa
