// The sentences for extra payments that pay nothing: each kind the loan never reaches, a lump
// sum at a date past the end or in a schedule without dates; one for a lump sum dated before the
// first payment, paid with payment 1; none for extras that paid or whose amount is zero.

#include "calc/unpaid_extras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/schedule.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

// $1,000 at 12 % monthly over 6 months: payments 1 to 6, the first on 31 January 2024.
Loan sixMonths(ExtraPayments extras, bool dated) {
    // 172.55 is the level payment that repays the loan in 0.5 years: at 1 % a month, 1000 x 0.01 /
    // (1 - 1.01^-6) = 172.548, rounded to the cent. Work it out again if the amount, rate or term
    // changes.
    Loan loan{1000, 12, 172.55, 0.5, Period::Monthly, {}, std::move(extras)};
    if (dated) {
        // Without this date the schedule has payment numbers alone, and a lump sum given by date
        // cannot be placed in it. With it, the six payments end before 1 July 2024, which the case
        // past the end relies on.
        loan.firstPaymentDate = CivilDate{2024, 1, 31};
    }
    return loan;
}

// Day first, joined by slashes, without leading zeros: 1 July 2024 becomes 1/7/2024. It is handed
// to unpaidExtraSentences as the date format, so the expected sentences must spell their dates
// this way.
std::string dashed(const CivilDate& date) {
    return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
           std::to_string(date.year);
}

TEST(UnpaidExtras, EachExtraThatPaysNothingHasItsSentence) {
    struct Case {
        const char* name;
        ExtraPayments extras;
        // Decides which reason a dated lump sum gets: the one on 15 January 2024 moves to payment
        // 1 in a dated schedule, but is unpaid for want of dates in an undated one.
        bool dated;
        // The full list in order; empty when no sentence is due.
        std::vector<std::string> sentences;
    };
    const Case cases[] = {
        {"every kind paid", {5000, 2, 1000, 3, {LumpSum{4, 100}}}, false, {}},
        {"every payment from past the end",
         {5000, 7, 0, {}, {}},
         false,
         {"The extra payment with every payment from payment 7 on is never made: the loan is "
          "repaid before then."}},
        {"the year's last payment is never reached",
         {0, 1, 1000, {}, {}},
         false,
         {"The yearly extra payment with payment 12 of each year is never made: the loan is "
          "repaid before then."}},
        {"a lump sum past the end, another paid, one of nothing",
         {0, 1, 0, {}, {LumpSum{900, 100}, LumpSum{2, 100}, LumpSum{800, 0}}},
         false,
         {"The lump sum at payment 900 is never paid: the loan is repaid before then."}},
        {"a lump sum past the end, its number grouped",
         {0, 1, 0, {}, {LumpSum{12000, 100}}},
         false,
         {"The lump sum at payment 12,000 is never paid: the loan is repaid before then."}},
        {"a lump sum at a date past the end, in the front end's date format",
         {0, 1, 0, {}, {LumpSum{CivilDate{2024, 7, 1}, 100}}},
         true,
         {"The lump sum on 1/7/2024 is never paid: the loan is repaid before then."}},
        {"a lump sum dated before the first payment, another on its day",
         {0,
          1,
          0,
          {},
          {LumpSum{CivilDate{2024, 1, 15}, 100}, LumpSum{CivilDate{2024, 1, 31}, 100}}},
         true,
         {"The lump sum on 15/1/2024 comes before the first payment: it is paid with payment "
          "1."}},
        {"a lump sum dated before the first payment, in a schedule without dates",
         {0, 1, 0, {}, {LumpSum{CivilDate{2024, 1, 15}, 100}}},
         false,
         {"The lump sum on 15/1/2024 is never paid: the schedule has no payment dates."}},
        {"a lump sum at a date in a schedule without dates",
         {0, 1, 0, {}, {LumpSum{CivilDate{2024, 2, 1}, 100}, LumpSum{1, 100}}},
         false,
         {"The lump sum on 1/2/2024 is never paid: the schedule has no payment dates."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScheduleOutcome outcome = buildSchedule(sixMonths(c.extras, c.dated));
        // The schedule is dereferenced below, so a loan that gives none ends the test here and
        // prints the reason from the outcome.
        ASSERT_TRUE(outcome.schedule) << outcome.message;
        EXPECT_EQ(unpaidExtraSentences(*outcome.schedule, test_support::kDollar, dashed),
                  c.sentences);
    }
}

TEST(UnpaidExtras, AScheduleWithoutExtrasHasNone) {
    const ScheduleOutcome outcome = buildSchedule(sixMonths({}, true));
    // Guards the dereference on the next line.
    ASSERT_TRUE(outcome.schedule);
    EXPECT_TRUE(unpaidExtraSentences(*outcome.schedule, test_support::kDollar, dashed).empty());
}

}  // namespace
}  // namespace plimsa
