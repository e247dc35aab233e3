// The payment schedule: hand-checked rows, the last-payment rules, rate 0, the messages instead
// of rows, payment dates, the yearly summary, the loan read from the fields as the Calculate
// command reads them, the columns of its views, the chart's running sums, and a cross-check
// against a spreadsheet's IPMT/PPMT/CUMIPMT.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/memory_entries.h"
#include "calc/messages.h"
#include "calc/rate_text.h"
#include "calc/schedule.h"
#include "calc/schedule_columns.h"
#include "calc/schedule_csv.h"
#include "calc/schedule_entries.h"
#include "calc/schedule_progress.h"
#include "tests/support/calc_cases.h"
#include "tests/support/format_settings.h"
#include "tests/support/schedule_cases.h"

namespace plimsa {
namespace {

// The amounts in the expected cells below, such as $42.45, and the texts typed into the fields are
// written for these settings; a test that needs a decimal comma names its own.
const FormatSettings& kSettings = test_support::kDollar;

// A rate at which the interest of the loans below rounds to no cent in every period, so that
// their rows can be counted by hand (the Calculate command accepts no rate of 0).
constexpr double kInterestBelowHalfACent = 0.00001;

// plimsa-calc's writers: ISO dates, amounts in the currency format.
const ValueWriters kIsoWriters{.date = [](const CivilDate& date) { return isoDateText(date); },
                               .amount = [](Cents cents) { return centsFormat(cents, kSettings); }};

using test_support::built;
using test_support::expectConsistent;

// At 0.5 % a month the first interest is 10,000,000 x 0.005 = 50,000 cents, which leaves 9,955 of
// the payment for principal. The second is 9,990,045 x 0.005 = 49,950.225, rounded to 49,950
// before it is subtracted, so each row builds on rounded cents.
TEST(Schedule, A30YearMonthlyLoanAt6PercentPays59955359TimesThen60000) {
    const Schedule schedule = built({100000, 6, 599.55, 30, Period::Monthly, {}});
    expectConsistent(schedule);
    ASSERT_EQ(schedule.rows.size(), 360U);
    // The four amounts are paid, interest, principal and the balance left, all in whole cents.
    EXPECT_EQ(schedule.rows[0], (ScheduleRow{1, {}, {59955, 50000, 9955, 9990045}}));
    EXPECT_EQ(schedule.rows[1], (ScheduleRow{2, {}, {59955, 49950, 10005, 9980040}}));
    EXPECT_EQ(schedule.rows.back().amounts.paid, 60000);
    // 359 x 59,955 + 60,000 = 21,583,845 paid, which is the interest plus the 10,000,000 lent. The
    // totals' balance is 0 because the loan ends repaid.
    EXPECT_EQ(schedule.totals, (ScheduleAmounts{21583845, 11583845, 10000000, 0}));
    // The window's total paid, 360 x 599.5505 = 215,838.19, is not rounded per payment.
}

TEST(Schedule, AFourMonthLoanRowByRowWithTheLastPaymentClearingTheBalance) {
    // $1,000 at 12 % a year, monthly: r = 1 %, the payment of four months 256.28.
    const Schedule schedule = built({1000, 12, 256.28, 4.0 / 12, Period::Monthly, {}});
    expectConsistent(schedule);
    // The last row is worked backwards: it pays the 253.75 still owed plus 2.54 of interest,
    // 256.29, a cent more than the regular payment. Without that cent the loan would end with a
    // balance.
    const std::vector<ScheduleRow> expected = {
        {1, {}, {25628, 1000, 24628, 75372}},
        {2, {}, {25628, 754, 24874, 50498}},  // 7.5372
        {3, {}, {25628, 505, 25123, 25375}},  // 5.0498
        {4, {}, {25629, 254, 25375, 0}},      // 2.5375
    };
    EXPECT_EQ(schedule.rows, expected);
    EXPECT_EQ(schedule.totals, (ScheduleAmounts{102513, 2513, 100000, 0}));
}

// Balances of a few dollars make the half cents exact and easy to follow by hand; a wrong rounding
// then shows in the very first row.
TEST(Schedule, HalfACentOfInterestRoundsAwayFromZero) {
    struct Case {
        const char* name;
        Loan loan;
        std::vector<ScheduleRow> expected;
    };
    // Neither loan gives its years, so payments of $1 run until the balance is gone and the last
    // is smaller. In the second loan 55 cents are left, earn 0.55 cents, rounded to 1, and the
    // last payment is 56.
    const Case cases[] = {
        // $2.00 earns 1.5 cents, $1.02 earns 0.765 cents, $0.03 earns 0.0225 cents. Halves to
        // even would round 1.5 up as well: the next case is the one that tells them apart.
        {"9 % monthly",
         {2, 9, 1, std::nullopt, Period::Monthly, {}},
         {{1, {}, {100, 2, 98, 102}}, {2, {}, {100, 1, 99, 3}}, {3, {}, {3, 0, 3, 0}}}},
        // $2.50 earns 2.5 cents (3, where halves to even give 2), $1.53 earns 1.53 cents.
        {"12 % monthly",
         {2.5, 12, 1, std::nullopt, Period::Monthly, {}},
         {{1, {}, {100, 3, 97, 153}}, {2, {}, {100, 2, 98, 55}}, {3, {}, {56, 1, 55, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = built(c.loan);
        expectConsistent(schedule);
        EXPECT_EQ(schedule.rows, c.expected);
    }
}

// With the years given, their number of payments, rounded up, fixes the last one, and it takes
// whatever is owed, be that more or less than the regular payment. With the years left open, the
// regular payment repeats until a smaller one clears the rest.
TEST(Schedule, TheLastPaymentFollowsWhetherTheYearsWereGivenOrSolvedFor) {
    struct Case {
        const char* name;
        Loan loan;
        std::size_t rows;
        Cents lastPayment;
    };
    // The first two cases are the same loan: the 45 cents left after 360 payments become either a
    // 361st payment or part of the 360th, 599.55 + 0.45 = 600.00. Without interest the last
    // payment is plain subtraction: 1,000 - 11 x 83.33 = 83.37.
    const Case cases[] = {
        // Solved for: 360 full payments leave 0.45, paid as a 361st.
        {"years solved for: a smaller last payment",
         {100000, 6, 599.55, std::nullopt, Period::Monthly, {}},
         361,
         45},
        {"years given: the last payment absorbs the remainder",
         {100000, 6, 599.55, 30, Period::Monthly, {}},
         360,
         60000},
        // 2.3 years monthly is 27.6 payments: the 28th clears what is left.
        {"fractional years: the next whole payment is the last",
         {10000, 6, 388.80, 2.3, Period::Monthly, {}},
         28,
         23343},
        // A payment above the loan clears it at once.
        {"the payment covers the balance before the years are up",
         {500, 6, 1000, 30, Period::Monthly, {}},
         1,
         50250},
        // The rate as shown rounds down, so the payment clears the loan a little early.
        {"a payment that clears the balance early",
         {100000, 5.99, 599.55, 30, Period::Monthly, {}},
         359,
         55573},
        // The only payment is the last: it clears the loan though $5 is below the $10 of
        // interest, which would otherwise mean a loan never repaid.
        {"one payment below the first interest",
         {1000, 12, 5, 1.0 / 12, Period::Monthly, {}},
         1,
         101000},
        // 26 x (27 / 26) is 27.000000000000004 in doubles: still 27 payments, not 28.
        {"a count a rounding error above a whole number",
         {10000, 6, 380, 27.0 / 26, Period::Fortnightly, {}},
         27,
         44833},
        {"no interest, the last payment what is left",
         {1000, kInterestBelowHalfACent, 83.33, 1, Period::Monthly, {}},
         12,
         8337},
        {"no interest with the years solved for",
         {1000, kInterestBelowHalfACent, 300, std::nullopt, Period::Weekly, {}},
         4,
         10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = built(c.loan);
        expectConsistent(schedule);
        // This must stop the test on a mismatch: each expected count is at least 1, so only once
        // it holds is there surely a last row for back() to read.
        ASSERT_EQ(schedule.rows.size(), c.rows);
        EXPECT_EQ(schedule.rows.back().amounts.paid, c.lastPayment);
        // Comparing doubles for equality works here because the loan holds the very constant,
        // copied and never computed.
        if (c.loan.annualRate == kInterestBelowHalfACent) {
            EXPECT_EQ(schedule.totals.interest, 0);
        }
    }
}

// Each loan breaks one rule, or two where the order of the checks matters. The outcome must then
// hold no schedule and exactly the text of the message named.
TEST(Schedule, TermsThatGiveNoRowsGiveAMessage) {
    struct Case {
        const char* name;
        Loan loan;
        Message message;
    };
    // At 1 % a month $100,000 earns $1,000, so $999 falls short and $1,000 repays nothing. 2,000
    // years of weeks are 104,000 payments, over the limit of 100,000, but 1,900 are 98,800, so
    // that loan gets past the count and fails on its interest. 1e308 years x 52 overflows to
    // infinity, which must still be answered as too many payments. A rate of 0 is reported before
    // the missing payment, as the rate is checked first.
    const Case cases[] = {
        {"payment below the first interest",
         {100000, 12, 999, std::nullopt, Period::Monthly, {}},
         messages::kNeverRepaid},
        {"payment equal to the first interest",
         {100000, 12, 1000, std::nullopt, Period::Monthly, {}},
         messages::kNeverRepaid},
        {"payment below the first interest with the years given",
         {100000, 12, 999, 30, Period::Monthly, {}},
         messages::kNeverRepaid},
        {"payment and interest rounding to no cent",
         {100, kInterestBelowHalfACent, 0.004, std::nullopt, Period::Monthly, {}},
         messages::kNeverRepaidByACent},
        // The payment the calculator shows for 1,900 years: 96.15, the first week's interest of
        // 96.1538... rounded to the cent.
        {"payment a fraction of a cent below the first interest",
         {100000, 5, 96.15, 1900, Period::Weekly, {}},
         messages::kNeverRepaidByACent},
        {"more than 100,000 weekly payments given",
         {100000, 6, 100, 2000, Period::Weekly, {}},
         messages::kTooManyPayments},
        {"more than 100,000 payments to clear the balance",
         {100000.01, kInterestBelowHalfACent, 1, std::nullopt, Period::Monthly, {}},
         messages::kTooManyPayments},
        {"an amount of a trillion", {1e12, 6, 1e10, 30, Period::Monthly, {}}, messages::kTooLarge},
        {"an amount below a cent",
         {0.004, 6, 1, 1, Period::Monthly, {}},
         messages::kAmountBelowCent},
        {"no amount", {0, 6, 1, 1, Period::Monthly, {}}, messages::kAmount},
        // The Calculate command's check: no rate of 0, and the first failing entry's message.
        {"a negative rate", {100, -1, 1, 1, Period::Monthly, {}}, messages::kRate},
        {"a rate of 0", {100, 0, 1, 1, Period::Monthly, {}}, messages::kRate},
        {"a rate of 100", {100, 100, 1, 1, Period::Monthly, {}}, messages::kRate},
        {"a rate of 0 before no payment", {100, 0, 0, 1, Period::Monthly, {}}, messages::kRate},
        {"years solved for are not checked",
         {0, 6, 1, std::nullopt, Period::Monthly, {}},
         messages::kAmount},
        {"no payment", {100, 6, 0, 1, Period::Monthly, {}}, messages::kPayment},
        {"no years", {100, 6, 1, 0.0, Period::Monthly, {}}, messages::kYears},
        {"no number of years", {100, 6, 1, NAN, Period::Monthly, {}}, messages::kYears},
        {"years past any count of payments",
         {100, 6, 1, 1e308, Period::Weekly, {}},
         messages::kTooManyPayments},
        {"a first date that is no date",
         {100, 6, 1, 1, Period::Monthly, CivilDate{2023, 2, 29}},
         messages::kBadDate},
        {"a first date past the year 9999",
         {100, 6, 1, 1, Period::Monthly, CivilDate{10000, 1, 1}},
         messages::kBadDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScheduleOutcome outcome = buildSchedule(c.loan);
        // Both halves are checked, because a caller tells failure by the absent schedule and shows
        // the message in its place.
        EXPECT_FALSE(outcome.schedule);
        EXPECT_EQ(outcome.message, c.message.text);
    }
}

// This is the near side of the limit: $100,000 repaid by $1 at a time takes exactly 100,000
// payments, while one cent more, in the messages test above, needs another payment and is refused.
TEST(Schedule, Exactly100000PaymentsIsStillASchedule) {
    const Schedule cleared =
        built({100000, kInterestBelowHalfACent, 1, std::nullopt, Period::Monthly, {}});
    EXPECT_EQ(cleared.rows.size(), 100000U);
    // 8,333.33... years monthly is 100,000 payments less a hair's breadth of rounding.
    const Schedule given =
        built({100000, kInterestBelowHalfACent, 1, 100000.0 / 12, Period::Monthly, {}});
    // The count reached through the years has to be rounded before it is compared with the limit;
    // cutting off the fraction could lose the last payment.
    EXPECT_EQ(given.rows.size(), 100000U);
}

// Monthly dates are counted from the first date and not from the one before. From 31 January the
// second payment falls on 29 February and the third on 31 March again; stepping on from 29
// February would give 29 March.
TEST(Schedule, PaymentDatesStepByWeekFortnightOrMonthFromTheFirst) {
    struct Case {
        const char* name;
        Period period;
        CivilDate first;
        std::vector<CivilDate> expected;
    };
    const Case cases[] = {
        {"monthly from 31 January of a leap year",
         Period::Monthly,
         {2024, 1, 31},
         {{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}, {2024, 4, 30}, {2024, 5, 31}}},
        {"monthly from 30 January of a common year",
         Period::Monthly,
         {2023, 1, 30},
         {{2023, 1, 30}, {2023, 2, 28}, {2023, 3, 30}, {2023, 4, 30}, {2023, 5, 30}}},
        {"weekly over a leap day",
         Period::Weekly,
         {2024, 2, 15},
         {{2024, 2, 15}, {2024, 2, 22}, {2024, 2, 29}, {2024, 3, 7}, {2024, 3, 14}}},
        {"fortnightly over the year's end",
         Period::Fortnightly,
         {2023, 12, 11},
         {{2023, 12, 11}, {2023, 12, 25}, {2024, 1, 8}, {2024, 1, 22}, {2024, 2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // $1,000 repaid by $200 with no interest gives five payments, one for each expected date.
        const Schedule schedule =
            built({1000, kInterestBelowHalfACent, 200, std::nullopt, c.period, c.first});
        // The loop below indexes the rows by the expected dates, so the test may not go on with
        // fewer rows.
        ASSERT_EQ(schedule.rows.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(schedule.rows[i].date, c.expected[i]) << i;
        }
    }
    // Without a first date the rows carry an empty optional and not some default date.
    EXPECT_FALSE(built({1000, kInterestBelowHalfACent, 200, std::nullopt, Period::Monthly, {}})
                     .rows[0]
                     .date);
}

// A year here is a count of payments from the first one, not a calendar year: the dated weekly
// loan starts on 4 January and still groups by 52.
TEST(Schedule, TheYearlySummaryGroups12Months26FortnightsOr52Weeks) {
    struct Case {
        const char* name;
        Loan loan;
        std::size_t years;
        int perYear;
    };
    // The fortnightly loan takes 53 payments, so two years are full and the third holds a single
    // payment.
    const Case cases[] = {
        {"monthly", {100000, 6, 599.55, 30, Period::Monthly, {}}, 30, 12},
        {"fortnightly, a short last year",
         {10000, 5, 200, std::nullopt, Period::Fortnightly, {}},
         3,
         26},
        {"weekly, dated", {100000, 6, 138.26, 30, Period::Weekly, CivilDate{2027, 1, 4}}, 30, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = built(c.loan);
        ASSERT_EQ(schedule.years.size(), c.years);
        ScheduleAmounts sum;
        for (const ScheduleYear& year : schedule.years) {
            // Years are numbered from 1 and rows from 0: year 3 of a fortnightly loan starts at
            // row 2 x 26 = 52.
            const auto first =
                static_cast<std::size_t>(year.year - 1) * static_cast<std::size_t>(c.perYear);
            // This is one past the year's last row. The minimum cuts a short last year at the end
            // of the rows: 53 and not 78 for the fortnightly loan.
            const auto last =
                std::min(first + static_cast<std::size_t>(c.perYear), schedule.rows.size());
            EXPECT_EQ(year.firstPayment, schedule.rows[first].number);
            EXPECT_EQ(year.lastPayment, schedule.rows[last - 1].number);
            EXPECT_EQ(year.firstDate, schedule.rows[first].date);
            EXPECT_EQ(year.lastDate, schedule.rows[last - 1].date);
            // The balance is not summed like the other amounts: a year shows what is owed after
            // its last payment.
            EXPECT_EQ(year.amounts.balance, schedule.rows[last - 1].amounts.balance);
            Cents paid = 0;
            for (std::size_t i = first; i < last; ++i) {
                paid += schedule.rows[i].amounts.paid;
            }
            EXPECT_EQ(year.amounts.paid, paid);
            EXPECT_EQ(year.amounts.paid, year.amounts.interest + year.amounts.principal);
            // Only three amounts are added up. The balance of the sum is left alone, since the
            // totals hold 0 there.
            sum.paid += year.amounts.paid;
            sum.interest += year.amounts.interest;
            sum.principal += year.amounts.principal;
        }
        EXPECT_EQ(sum, schedule.totals);
        EXPECT_EQ(schedule.years.back().amounts.balance, 0);
    }
    // The first year of the 6 % loan, worked out by hand from its twelve rows.
    const Schedule monthly = built({100000, 6, 599.55, 30, Period::Monthly, {}});
    // Twelve regular payments make 719,460 cents. The principal is checked from the other side, as
    // the amount lent less the balance after payment 12.
    EXPECT_EQ(monthly.years[0].amounts.paid, 12 * 59955);
    EXPECT_EQ(monthly.years[0].amounts.principal, 10000000 - monthly.rows[11].amounts.balance);
}

// The fields after a Calculate, read as the command reads them.
struct Calculated {
    // The settings travel with the typed texts because the same text reads differently under
    // others: "6,5" is six and a half only with a decimal comma.
    const char* name;
    FormatSettings settings;
    test_support::TypedEntries typed;
};

// Puts the texts into in-memory fields and runs the Calculate command on them, so the solved field
// is filled in as a user would find it. The check is an EXPECT because GoogleTest's ASSERT macros
// return without a value and so cannot be used in a function that returns one.
MemoryEntries calculated(const Calculated& c) {
    MemoryEntries entries;
    test_support::prepare(entries, c.typed);
    calculate(entries, c.settings);
    EXPECT_TRUE(entries.messages().empty());
    return entries;
}

// Two steps are checked on the same fields: loanFromEntries for the loan read back, then
// scheduleFromEntries for the rows built from it. Both must be given the settings the fields were
// calculated with.
TEST(ScheduleFromEntries, ReadsTheLoanAsTheCalculateCommandDoes) {
    const FormatSettings& euro = test_support::kGermany;
    struct Case {
        Calculated fields;
        Loan expected;
    };
    // The loan is read from the texts in the fields, so the solved value is the rounded one:
    // 599.55 and not 599.5505, and 99,997.78 rather than 100,000 for a payment rounded to 138.26 a
    // week. A payment of 0 in the expected loan marks one that is not compared.
    const Case cases[] = {
        {{"payment solved for",
          kSettings,
          {SolveFor::Payment, Period::Monthly, "$100,000", "6%", "", "30"}},
         {100000, 6, 599.55, 30, Period::Monthly, {}}},
        {{"decimal comma", euro, {SolveFor::Payment, Period::Monthly, "100000", "6,5", "", "30"}},
         {100000, 6.5, 632.07, 30, Period::Monthly, {}}},
        {{"amount solved for",
          kSettings,
          {SolveFor::Amount, Period::Weekly, "", "6", "138.26", "30"}},
         {99997.78, 6, 138.26, 30, Period::Weekly, {}}},
        {{"years solved for",
          kSettings,
          {SolveFor::Years, Period::Monthly, "100000", "6", "599.55", ""}},
         {100000, 6, 599.55, std::nullopt, Period::Monthly, {}}},
        // No choice: the years are computed and emptied, and count as solved for.
        {{"no choice", kSettings, {SolveFor::None, Period::Monthly, "100000", "6", "599.55", "30"}},
         {100000, 6, 599.55, std::nullopt, Period::Monthly, {}}},
        {{"fractional years",
          kSettings,
          {SolveFor::Payment, Period::Fortnightly, "10000", "6", "", "2.3"}},
         {10000, 6, 0, 2.3, Period::Fortnightly, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.name);
        const MemoryEntries entries = calculated(c.fields);
        const auto loan = loanFromEntries(entries, c.fields.settings);
        // The checks below dereference the loan, so the test stops here if the fields gave none.
        ASSERT_TRUE(loan);
        EXPECT_EQ(loan->amountUnits, c.expected.amountUnits);
        EXPECT_EQ(loan->annualRate, c.expected.annualRate);
        if (c.expected.paymentUnits != 0) {
            EXPECT_EQ(loan->paymentUnits, c.expected.paymentUnits);
        }
        // An empty optional must stay apart from a number: years solved for are left open, and the
        // schedule then ends with a smaller last payment instead of a fixed count.
        EXPECT_EQ(loan->years, c.expected.years);
        EXPECT_EQ(loan->period, c.expected.period);
        const ScheduleOutcome outcome =
            scheduleFromEntries(entries, c.fields.settings, CivilDate{2027, 1, 31});
        ASSERT_TRUE(outcome.schedule);
        expectConsistent(*outcome.schedule);
        // The date handed over with the fields is the date of payment 1 itself, not a start from
        // which the first period is counted.
        EXPECT_EQ(outcome.schedule->rows[0].date, (CivilDate{2027, 1, 31}));
    }
}

// calculate() is not run here: the texts go straight into the fields, as they may stand after a
// later edit. Each unusable field leads to the same message, whichever it is.
TEST(ScheduleFromEntries, FieldsWithoutACalculatedLoanSaySo) {
    struct Case {
        const char* name;
        test_support::TypedEntries typed;
    };
    constexpr auto kMonthly = Period::Monthly;
    // Which field may be empty depends on the choice: empty years are no fault when the years are
    // solved for, so those cases fail on "abc" or on the rate of 0, while the same emptiness
    // counts as a missing loan when the payment is solved for.
    const Case cases[] = {
        {"nothing typed", {SolveFor::Payment, kMonthly, "", "", "", "30"}},
        {"the unknown emptied by a later edit",
         {SolveFor::Payment, kMonthly, "$100,000.00", "6.00%", "", "30"}},
        {"years given but empty",
         {SolveFor::Payment, kMonthly, "$100,000.00", "6.00%", "$599.55", ""}},
        {"a payment that is no number",
         {SolveFor::Years, kMonthly, "$100,000.00", "6.00%", "abc", ""}},
        {"years that are no plain number",
         {SolveFor::Payment, kMonthly, "$100,000.00", "6.00%", "$599.55", "30 years"}},
        {"rate 0", {SolveFor::Years, kMonthly, "$100,000.00", "0", "$599.55", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryEntries entries;
        test_support::prepare(entries, c.typed);
        const ScheduleOutcome outcome = scheduleFromEntries(entries, kSettings);
        EXPECT_FALSE(outcome.schedule);
        EXPECT_EQ(outcome.message, messages::kNoLoan.text);
    }
}

// Amounts below a dollar are the delicate ones: 5 needs its leading zeros, and -5 divided by 100
// in integers is 0, which has no sign, so the minus has to be written separately.
TEST(ScheduleText, CentsAreWrittenAsPlainNumbers) {
    EXPECT_EQ(centsText(0), "0.00");
    EXPECT_EQ(centsText(5), "0.05");
    EXPECT_EQ(centsText(59955), "599.55");
    EXPECT_EQ(centsText(21583845), "215838.45");
    EXPECT_EQ(centsText(-5), "-0.05");
    EXPECT_EQ(centsText(-123456), "-1234.56");
    // The comparison is exact in long double. 59,955 / 100 divided in that type rounds to the same
    // value as the literal; a result passed through a narrower double would differ from it.
    EXPECT_EQ(centsValue(59955), 599.55L);
}

// The texts are compared to the byte, line ends included. Amounts carry no symbol and no grouping,
// so that the comma can only separate columns.
TEST(ScheduleCsv, EveryPaymentOrEveryYearWithDatesWhenDatedAndCrlfLines) {
    const Loan loan{1000, 12, 256.28, 4.0 / 12, Period::Monthly, {}};
    EXPECT_EQ(scheduleCsv(built(loan), ScheduleView::Payments),
              "number,payment,interest,principal,balance\r\n"
              "1,256.28,10.00,246.28,753.72\r\n"
              "2,256.28,7.54,248.74,504.98\r\n"
              "3,256.28,5.05,251.23,253.75\r\n"
              "4,256.29,2.54,253.75,0.00\r\n");
    // The second loan is the same but for its first date, which brings in the date columns. Four
    // months from 30 November end on 28 February, and as all four payments fall in year 1, its
    // line also holds the loan's totals.
    Loan dated = loan;
    dated.firstPaymentDate = CivilDate{2024, 11, 30};
    EXPECT_EQ(scheduleCsv(built(dated), ScheduleView::Yearly),
              "year,first_payment,last_payment,first_date,last_date,paid,interest,principal,"
              "balance\r\n"
              "1,1,4,2024-11-30,2025-02-28,1025.13,25.13,1000.00,0.00\r\n");
    EXPECT_TRUE(scheduleCsv(built(dated), ScheduleView::Payments)
                    .starts_with("number,date,payment,interest,principal,balance\r\n"
                                 "1,2024-11-30,256.28,"));
}

// The columns every view shows, in the table, the CSV and the JSON alike.
TEST(ScheduleColumns, EachViewNamesItsColumnsOnceForHeadingsKeysAndTotals) {
    // headings and left have one entry for each column, keys one for each field. They differ in
    // length where a column joins two fields.
    struct Case {
        const char* name;
        ScheduleView view;
        bool dated;
        std::vector<std::string> headings;
        std::vector<std::string> keys;
        std::vector<bool> left;
    };
    // In the yearly view "Payments" covers first_payment and last_payment, and "Dates" covers
    // first_date and last_date: the dated years have seven headings but nine keys. Dates and
    // joined ranges align left, single numbers and amounts right.
    const Case cases[] = {
        {"payments",
         ScheduleView::Payments,
         false,
         {"No.", "Payment", "Interest", "Principal", "Balance"},
         {"number", "payment", "interest", "principal", "balance"},
         {false, false, false, false, false}},
        {"dated payments",
         ScheduleView::Payments,
         true,
         {"No.", "Date", "Payment", "Interest", "Principal", "Balance"},
         {"number", "date", "payment", "interest", "principal", "balance"},
         {false, true, false, false, false, false}},
        {"years",
         ScheduleView::Yearly,
         false,
         {"Year", "Payments", "Paid", "Interest", "Principal", "Balance"},
         {"year", "first_payment", "last_payment", "paid", "interest", "principal", "balance"},
         {false, true, false, false, false, false}},
        {"dated years",
         ScheduleView::Yearly,
         true,
         {"Year", "Payments", "Dates", "Paid", "Interest", "Principal", "Balance"},
         {"year", "first_payment", "last_payment", "first_date", "last_date", "paid", "interest",
          "principal", "balance"},
         {false, true, true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loan loan{1000, 12, 256.28, 4.0 / 12, Period::Monthly, {}};
        if (c.dated) {
            loan.firstPaymentDate = CivilDate{2024, 11, 30};
        }
        const std::vector<ScheduleColumn> columns = scheduleColumns(built(loan), c.view);
        std::vector<std::string> headings;
        std::vector<bool> left;
        for (const ScheduleColumn& column : columns) {
            headings.emplace_back(column.heading.text);
            left.push_back(alignsLeft(column));
        }
        std::vector<std::string> keys;
        // scheduleFields lays the columns' fields out in one row, a range giving its two ends in
        // order, which is what a file with one value per column needs.
        for (const ScheduleField& field : scheduleFields(columns)) {
            keys.emplace_back(field.key);
        }
        EXPECT_EQ(headings, c.headings);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(left, c.left);
    }
    std::vector<std::string> totalKeys;
    // Only amounts that add up have a total. The balance is left out, since a sum of balances
    // means nothing.
    for (const ScheduleColumn& column :
         scheduleTotalColumns(built(Loan{1000, 12, 256.28, 4.0 / 12, Period::Monthly, {}}))) {
        totalKeys.emplace_back(column.first.key);
    }
    EXPECT_EQ(totalKeys, (std::vector<std::string>{"paid", "interest", "principal"}));
}

// The dollar signs in the cells come from kIsoWriters, which writes amounts in the currency
// format; plainText, at the end, writes the same kinds of value without it.
TEST(ScheduleColumns, CellsReadTheLineOfTheirViewWithRangesJoined) {
    // $1,000 at 12 % monthly over 2.25 years: 27 payments, the third year three of them.
    const Schedule schedule =
        built({1000, 12, 42.45, 2.25, Period::Monthly, CivilDate{2024, 1, 31}});
    // Collects one whole line of a view, cell by cell. The index counts from 0 within that view,
    // so the same number means a payment in one and a year in the other.
    const auto line = [&](ScheduleView view, std::size_t index) {
        std::vector<std::string> cells;
        for (const ScheduleColumn& column : scheduleColumns(schedule, view)) {
            cells.push_back(cellText(column, schedule, index, kIsoWriters));
        }
        return cells;
    };
    // Index 2 is year 3. It starts 24 months after 31 January 2024, and its three payments are two
    // of 42.45 and a last one of 42.35, together 127.25.
    EXPECT_EQ(line(ScheduleView::Yearly, 2),
              (std::vector<std::string>{"3", "25\u201327", "2026-01-31 \u2013 2026-03-31",
                                        "$127.25", "$2.51", "$124.74", "$0.00"}));
    // 1 % a month: 967.55 owed after the first payment, 9.6755 of interest on it.
    EXPECT_EQ(
        line(ScheduleView::Payments, 1),
        (std::vector<std::string>{"2", "2024-02-29", "$42.45", "$9.68", "$32.77", "$934.78"}));
    // The number of lines belongs to the view: 27 payments, or the 3 years they fill.
    EXPECT_EQ(scheduleLineCount(schedule, ScheduleView::Yearly), 3U);
    EXPECT_EQ(scheduleLineCount(schedule, ScheduleView::Payments), 27U);
    // Each value written plainly, as CSV writes it.
    EXPECT_EQ(plainText(ScheduleValue{27}), "27");
    // The type of the value decides how it is written: a count as it stands, cents with two
    // decimals, a date in ISO form, and a missing date as nothing.
    EXPECT_EQ(plainText(ScheduleValue{std::optional<CivilDate>{}}), "");
    EXPECT_EQ(plainText(ScheduleValue{std::optional<CivilDate>{CivilDate{2026, 3, 31}}}),
              "2026-03-31");
    EXPECT_EQ(plainText(ScheduleValue{Cents{-12745}}), "-127.45");
}

// The rate column reads only what the schedule says of its rates, here set by hand: 12 % from
// payment 1, 7.5 % from payment 4.
TEST(ScheduleColumns, TheRateColumnShowsTheRateInForceAfterTheDateOrTheNumber) {
    // Builds the loan at a steady 12 % and only then attaches the rate changes, so the rows keep
    // their 12 % amounts. Row 4 shows a rate of 7.5 beside an interest of 9.02, still 1 % of
    // 901.68: the column follows the spans and nothing else.
    const auto withRates = [](std::optional<CivilDate> first, bool extras) {
        Schedule schedule = built({1000, 12, 42.45, 2.25, Period::Monthly, first});
        // Each span holds the first payment it covers and the rate from there on, so payments 1 to
        // 3 are at 12 and payment 4 onward at 7.5. The 4,000 cents of the change do not reach the
        // rows, which go on paying 42.45.
        schedule.rateChanges =
            RateChangeOutcome{.changes = {{4, 4000}}, .spans = {{1, 12}, {4, 7.5}}};
        if (extras) {
            // An empty outcome is enough to bring in the extra column, which then shows 0.00.
            schedule.extras = ExtraOutcome{};
        }
        return schedule;
    };
    // Takes the first count lines without their line ends; adding 2 steps over the carriage return
    // and the line feed. The text must hold at least that many line ends.
    const auto lines = [](const std::string& csv, std::size_t count) {
        std::vector<std::string> result;
        std::size_t start = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t end = csv.find("\r\n", start);
            result.push_back(csv.substr(start, end - start));
            start = end + 2;
        }
        return result;
    };
    struct Case {
        const char* name;
        std::optional<CivilDate> first;
        bool extras;
        ScheduleView view;
        std::vector<std::string> csv;  // the header and the first lines
    };
    // The rate stands after the date if there is one and otherwise after the number. A year can
    // hold several rates and shows that of its last payment: year 1 ends with payment 12, so it
    // shows 7.5 although its first three payments were at 12.
    const Case cases[] = {
        {"dated",
         CivilDate{2024, 1, 31},
         false,
         ScheduleView::Payments,
         {"number,date,rate,payment,interest,principal,balance",
          "1,2024-01-31,12,42.45,10.00,32.45,967.55", "2,2024-02-29,12,42.45,9.68,32.77,934.78",
          "3,2024-03-31,12,42.45,9.35,33.10,901.68", "4,2024-04-30,7.5,42.45,9.02,33.43,868.25"}},
        {"undated, with extras",
         std::nullopt,
         true,
         ScheduleView::Payments,
         {"number,rate,payment,extra,interest,principal,balance",
          "1,12,42.45,0.00,10.00,32.45,967.55"}},
        {"yearly: the rate of the year's last payment",
         CivilDate{2024, 1, 31},
         false,
         ScheduleView::Yearly,
         {"year,first_payment,last_payment,first_date,last_date,rate,paid,interest,principal,"
          "balance",
          "1,1,12,2024-01-31,2024-12-31,7.5,509.40,97.86,411.54,588.46"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = withRates(c.first, c.extras);
        // The number of expected lines decides how many are taken from the file, so a case may
        // list just the start of its schedule.
        EXPECT_EQ(lines(scheduleCsv(schedule, c.view), c.csv.size()), c.csv);
    }
    // A table's cell is written by the front's rate writer, under the heading "Rate".
    const Schedule schedule = withRates(std::nullopt, false);
    const std::vector<ScheduleColumn> columns = scheduleColumns(schedule, ScheduleView::Payments);
    // The loan has no dates here, so the rate is the second column; with dates it would be the
    // third.
    const ScheduleColumn& rate = columns[1];
    EXPECT_EQ(rate.heading.text, std::string("Rate"));
    // kIsoWriters sets no rate writer, so a copy is given one. Its angle brackets prove that the
    // cell came from this writer and not from the plain text used for CSV.
    ValueWriters writers = kIsoWriters;
    writers.rate = [](double percent) { return "<" + plainRateText(percent) + ">"; };
    // Index 3 is payment 4, the first at the new rate.
    EXPECT_EQ(cellText(rate, schedule, 3, writers), "<7.5>");
    // Rates do not add up, so the totals line leaves the cell under the rate empty but keeps its
    // place, and the amounts stay under their columns.
    EXPECT_EQ(totalsLine(schedule, ScheduleView::Payments, kIsoWriters.amount)[1], "");
    EXPECT_EQ(plainText(ScheduleValue{YearlyRate{6.1}}), "6.1");
}

TEST(ScheduleColumns, CellsAndTotalsAreWrittenByTheFrontsWriters) {
    // Writers that mark what they write, so that each cell shows which of them wrote it.
    const ValueWriters marking{
        .date = [](const CivilDate& date) { return "<" + isoDateText(date) + ">"; },
        .amount = [](Cents cents) { return "[" + std::to_string(cents) + "]"; }};
    // The totals line holds no dates, so it takes the amount writer alone.
    const auto amount = marking.amount;
    // As in the table above, with $100 more paid with payment 1.
    Loan loan{1000, 12, 42.45, 2.25, Period::Monthly, CivilDate{2024, 1, 31}};
    // An extra payment makes the extra column appear in both views and in their totals. It is part
    // of what is paid: 42.45 + 100 = 142.45 with payment 1, of which 10.00 is interest and 132.45
    // principal.
    loan.extras.lumpSums = {LumpSum{.at = 1, .amount = 10000}};
    const Schedule schedule = built(loan);
    const auto line = [&](ScheduleView view, std::size_t index) {
        std::vector<std::string> cells;
        for (const ScheduleColumn& column : scheduleColumns(schedule, view)) {
            cells.push_back(cellText(column, schedule, index, marking));
        }
        return cells;
    };
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        std::vector<std::string> expected;
    };
    // 1 % of $1,000 is the first interest; the principal sums to the loan, the paid to both.
    const Case cases[] = {
        {"a payment",
         line(ScheduleView::Payments, 0),
         {"1", "<2024-01-31>", "[14245]", "[10000]", "[1000]", "[13245]", "[86755]"}},
        {"a year, its payments and dates as ranges",
         line(ScheduleView::Yearly, 0),
         {"1", "1\u201312", "<2024-01-31> \u2013 <2024-12-31>", "[60940]", "[10000]", "[8629]",
          "[52311]", "[47689]"}},
        {"the totals under the payments",
         totalsLine(schedule, ScheduleView::Payments, amount),
         {"Total", "", "[111781]", "[10000]", "[11781]", "[100000]", ""}},
        {"the totals under the years",
         totalsLine(schedule, ScheduleView::Yearly, amount),
         {"Total", "", "", "[111781]", "[10000]", "[11781]", "[100000]", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.cells, c.expected);
    }
}

// The window's switch between its views keeps the user's place; the chart's time axis.
TEST(ScheduleProgress, PaymentRowsYearRowsAndYears) {
    // 27 monthly payments: years of payments 1-12, 13-24 and 25-27.
    const Schedule schedule = built({1000, 12, 42.45, 2.25, Period::Monthly, {}});
    // Both rows count from 0. An empty yearRow stands for a payment row that the schedule does not
    // have.
    struct YearRowCase {
        std::size_t paymentRow;
        std::optional<std::size_t> yearRow;
    };
    // Each year is tried at its first and last row, where an error of one would show. Row 26 is
    // the last of the 27 payments, so row 27 belongs to no year.
    for (const YearRowCase& c : std::vector<YearRowCase>{
             {0, 0}, {11, 0}, {12, 1}, {23, 1}, {24, 2}, {26, 2}, {27, std::nullopt}}) {
        SCOPED_TRACE(c.paymentRow);
        EXPECT_EQ(yearRowOf(schedule, c.paymentRow), c.yearRow);
    }
    // before is the payment row selected before the switch to the yearly view, if there was one;
    // paymentRow is where the switch back must land.
    struct PaymentRowCase {
        const char* name;
        std::size_t yearRow;
        std::optional<std::size_t> before;
        std::size_t paymentRow;
    };
    // The earlier payment is kept only if it lies in the chosen year, and otherwise the year's
    // first payment is taken. Year row 1 covers payment rows 12 to 23: 20 stays 20, but 23 with
    // year row 2 gives 24.
    for (const PaymentRowCase& c : std::vector<PaymentRowCase>{
             {"the year's first payment without one before", 1, std::nullopt, 12},
             {"the payment before, in the year", 1, 20, 20},
             {"the payment before, the year's first", 1, 12, 12},
             {"the payment before, the year's last", 0, 11, 11},
             {"the first, the payment before being in the next year", 0, 12, 0},
             {"the first, the payment before being in the year before", 2, 23, 24},
             {"the last year's first, shorter than the others", 2, std::nullopt, 24}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paymentRowOf(schedule, c.yearRow, c.before), c.paymentRow);
    }
    // The fractions are exact in binary, 18 / 12 = 1.5 and 13 / 52 = 0.25, so plain equality will
    // do.
    EXPECT_EQ(yearsAfter(0, Period::Monthly), 0);
    EXPECT_EQ(yearsAfter(18, Period::Monthly), 1.5);
    EXPECT_EQ(yearsAfter(26, Period::Fortnightly), 1);
    EXPECT_EQ(yearsAfter(13, Period::Weekly), 0.25);
}

// The chart's points: what has been paid after each payment, and when.
TEST(ScheduleProgress, RunningSumsAndYearsAfterEachPayment) {
    // This is the fortnightly loan whose 53 payments run into a third year, so the points cross
    // the end of a year twice.
    const Schedule schedule = built({10000, 5, 200, std::nullopt, Period::Fortnightly, {}});
    const std::vector<ScheduleProgress> points = scheduleProgress(schedule);
    // There is one point more than there are payments: point 0 is the moment before the first,
    // with nothing paid and the whole loan owed. Point i + 1 therefore belongs to row i.
    ASSERT_EQ(points.size(), schedule.rows.size() + 1);
    EXPECT_EQ(points[0].payments, 0);
    EXPECT_EQ(points[0].year, 0);
    EXPECT_EQ(points[0].sums, (ScheduleAmounts{0, 0, 0, 1000000}));
    ScheduleAmounts sums{0, 0, 0, 0};
    for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
        const ScheduleAmounts& paid = schedule.rows[i].amounts;
        // The first three amounts run on from payment to payment, while the balance is taken from
        // the row as it is.
        sums = {sums.paid + paid.paid, sums.interest + paid.interest,
                sums.principal + paid.principal, paid.balance};
        ASSERT_EQ(points[i + 1].sums, sums) << i;
        ASSERT_EQ(points[i + 1].payments, schedule.rows[i].number);
    }
    // The last point must meet the schedule's own totals, balance 0 included, so the chart and the
    // totals line cannot disagree.
    EXPECT_EQ(points.back().sums, schedule.totals);
    // 26 fortnights a year: the 26th payment ends year 1, the 27th starts year 2.
    EXPECT_EQ(points[26].year, 1);
    EXPECT_EQ(points[27].year, 2);
    // year is the whole number of the year a payment belongs to, years the time gone by as a
    // fraction: 13 of 26 fortnights are 0.5.
    EXPECT_DOUBLE_EQ(points[13].years, 0.5);
    EXPECT_DOUBLE_EQ(points[52].years, 2.0);
}

// Turns a place on the chart's time axis back into a number of payments, which may be 0 for the
// start. Any double may come in, and the result must still be a point of the schedule.
TEST(ScheduleProgress, ATimeGoesToTheNearestPaymentWithinTheSchedule) {
    struct Case {
        double years;
        Period period;
        std::size_t payments;
    };
    // The time is multiplied by the payments in a year and rounded: 10.04 x 12 = 120.48 gives 120,
    // 10.05 x 12 = 120.6 gives 121. 31 years would be 372 and are held to 360. 1e300 must be
    // limited before it becomes an integer, since converting a double out of range is undefined in
    // C++, and NaN, which fails every ordered comparison, needs an answer of its own.
    const Case cases[] = {
        {0.0, Period::Monthly, 0},      {-1.0, Period::Monthly, 0},
        {10.0, Period::Monthly, 120},   {10.04, Period::Monthly, 120},
        {10.05, Period::Monthly, 121},  {1.0, Period::Weekly, 52},
        {0.5, Period::Fortnightly, 13}, {31.0, Period::Monthly, 360},
        {1e300, Period::Monthly, 360},  {NAN, Period::Monthly, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.years << " years");
        EXPECT_EQ(paymentsNearest(c.years, c.period, 360), c.payments);
    }
}

// A chart draws a line `columns` pixels wide from the points pointsForColumns keeps: in every
// pixel column, the pixel a point falls in by its time, the kept points reach as low and as high
// as all of them, and the line still starts and ends where it did.
TEST(ScheduleProgress, TheKeptPointsOfALineReachItsExtremesInEveryPixelColumn) {
    // A saw that climbs 7 and falls 5 in turn, a flat line with one spike, a falling balance.
    std::vector<Cents> saw(1000);
    // The values run 0, 7, 2, 9, 4 and so on. They gain 2 with every pair, so each stretch of the
    // line has a lowest and a highest value of its own.
    for (std::size_t i = 1; i < saw.size(); ++i) {
        saw[i] = saw[i - 1] + (i % 2 == 1 ? 7 : -5);
    }
    std::vector<Cents> spike(100000, 500);
    // In 500 columns of 200 points each, this single point lies inside column 306, where taking
    // every 200th point would pass it by.
    spike[61234] = 90000;
    std::vector<Cents> falling(360);
    for (std::size_t i = 0; i < falling.size(); ++i) {
        falling[i] = static_cast<Cents>(falling.size() - i) * 100;
    }
    // The values are held by reference, which spares a copy of 100,000 cents for each spike case;
    // the vectors above must outlive the cases.
    struct Case {
        const char* name;
        const std::vector<Cents>& values;
        std::size_t columns;
    };
    // The limit is four points for each column. 1,000 points in 250 columns just meet it and all
    // stay, while 249 columns allow 996 and force a choice. 1,000 points in 7 columns make about
    // 142.9 each, so the columns differ in size.
    const Case cases[] = {
        {"saw in one column", saw, 1},
        {"saw in 7 columns, not a whole number of points each", saw, 7},
        {"saw in 249 columns", saw, 249},
        {"saw with a column for every 4 points: all kept", saw, 250},
        {"spike among 100,000 points in 500 columns", spike, 500},
        {"spike in more columns than points", spike, 200000},
        {"balance of 360 payments in 50 columns", falling, 50},
        {"no columns counts as one", falling, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t count = c.values.size();
        const std::vector<std::size_t> kept = pointsForColumns(c.values, c.columns);
        // The test needs the same lower limit of one column as the function, or the ranges below
        // would be empty and the division into columns meaningless.
        const std::size_t columns = std::max<std::size_t>(c.columns, 1);
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.front(), 0U);
        EXPECT_EQ(kept.back(), count - 1);
        // adjacent_find looks for a neighbour that is not larger than the one before it. Finding
        // none proves that the indices rise strictly, so no point is drawn twice or out of order.
        EXPECT_TRUE(std::adjacent_find(kept.begin(), kept.end(), std::greater_equal<>()) ==
                    kept.end())
            << "in their order, each once";
        if (count <= 4 * columns) {
            EXPECT_EQ(kept.size(), count);
        } else {
            EXPECT_LE(kept.size(), 4 * columns);
        }
        // Lowest and highest value in each pixel column, of all points and of the kept ones.
        using Range = std::pair<Cents, Cents>;
        // Works out the lowest and highest value of each column for a set of indices, so that the
        // kept points and all the points go through the same sorting into columns.
        const auto rangesOf = [&](const auto& indices) {
            // Each range starts inside out, from the largest to the smallest number, so the first
            // value sets both ends. A column that no point falls in stays that way in both results
            // and compares equal, as happens with more columns than points.
            std::vector<Range> ranges(columns, Range{std::numeric_limits<Cents>::max(),
                                                     std::numeric_limits<Cents>::min()});
            for (const std::size_t i : indices) {
                // Whole-number division gives the column: of 1,000 points in 7 columns, index 142
                // gives 994 / 1000 = 0 and index 143 gives 1001 / 1000 = 1.
                Range& range = ranges[i * columns / count];
                range = {std::min(range.first, c.values[i]), std::max(range.second, c.values[i])};
            }
            return ranges;
        };
        std::vector<std::size_t> every(count);
        std::iota(every.begin(), every.end(), std::size_t{0});
        EXPECT_EQ(rangesOf(kept), rangesOf(every));
    }
}

// Each step is held within 0 and the number of payments, so that a key pressed at either end
// leaves the cursor on a point that exists.
TEST(ScheduleProgress, TheCursorMovesAPaymentOrAYearWithinTheSchedule) {
    struct Case {
        const char* name;
        std::size_t from;
        CursorStep step;
        Period period;
        std::size_t to;
    };
    // A schedule of 100 payments: points 0 (before the first) to 100.
    const Case cases[] = {
        {"next payment", 5, CursorStep::NextPayment, Period::Monthly, 6},
        {"no payment after the last", 100, CursorStep::NextPayment, Period::Monthly, 100},
        {"previous payment", 5, CursorStep::PreviousPayment, Period::Monthly, 4},
        {"none before the start", 0, CursorStep::PreviousPayment, Period::Monthly, 0},
        {"a year of months on", 5, CursorStep::NextYear, Period::Monthly, 17},
        {"a year of fortnights back", 30, CursorStep::PreviousYear, Period::Fortnightly, 4},
        {"a year of weeks on, held to the last", 60, CursorStep::NextYear, Period::Weekly, 100},
        {"less than a year back goes to the start", 11, CursorStep::PreviousYear, Period::Monthly,
         0},
        {"first", 57, CursorStep::First, Period::Weekly, 0},
        {"last", 3, CursorStep::Last, Period::Weekly, 100},
        {"from beyond the end, back from the last", 500, CursorStep::PreviousPayment,
         Period::Monthly, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paymentsAfterStep(c.from, c.step, c.period, 100), c.to);
    }
}

// A spreadsheet's IPMT, PPMT and CUMIPMT work with the exact, unrounded payment and unrounded
// interest: balance after k payments B(k) = P(1+r)^k - PMT((1+r)^k - 1)/r, IPMT(k) = B(k-1) r,
// PPMT(k) = PMT - IPMT(k), CUMIPMT(1, k) = sum of IPMT. The schedule pays the payment rounded to
// the cent and rounds each interest, so its balance drifts from B(k): by at most
// (|rounded payment - PMT| + 0.005) per period, compounded, i.e. that times s(k) = ((1+r)^k-1)/r.
// Each interest may thus differ from IPMT by its own half cent plus r times that drift; the
// tolerance of every row is exactly this bound, and of the total interest their sum (the last
// payment, which settles the drift, is left out of the row checks).
TEST(Schedule, RowsAgreeWithSpreadsheetIpmtPpmtAndCumipmtWithinTheRoundingDrift) {
    // The texts are plain digits, without currency sign, grouping or percent sign, because the
    // test reads them a second time with std::stold, which would stop at a comma and reject a
    // leading $.
    const Calculated loans[] = {
        {"100,000 at 6 % over 30 years monthly",
         kSettings,
         {SolveFor::Payment, Period::Monthly, "100000", "6", "", "30"}},
        {"250,000 at 5.5 % over 25 years monthly",
         kSettings,
         {SolveFor::Payment, Period::Monthly, "250000", "5.5", "", "25"}},
        {"20,000 at 7.9 % over 5 years weekly",
         kSettings,
         {SolveFor::Payment, Period::Weekly, "20000", "7.9", "", "5"}},
        {"5,000 at 3.25 % over 2 years fortnightly",
         kSettings,
         {SolveFor::Payment, Period::Fortnightly, "5000", "3.25", "", "2"}},
    };
    for (const Calculated& c : loans) {
        SCOPED_TRACE(c.name);
        const MemoryEntries entries = calculated(c);
        const ScheduleOutcome outcome = scheduleFromEntries(entries, kSettings);
        ASSERT_TRUE(outcome.schedule);
        const Schedule& schedule = *outcome.schedule;
        const long double n = periodsPerYear(c.typed.period);
        // The rate is taken from the typed text and not from the schedule, so the formulas below
        // share no step with the code they check.
        const long double r = std::stold(c.typed.rate) / 100 / n;
        const long double principal = std::stold(c.typed.amount);
        const long double count = n * std::stold(c.typed.years);
        // The payment is left unrounded: for the first loan 599.5505, where the schedule pays
        // 599.55.
        const long double pmt = principal * r / (1 - std::pow(1 + r, -count));
        // The most by which one period can pull the schedule away from the formulas: the payment's
        // rounding plus half a cent for the interest. For the first loan that is about 0.0005 +
        // 0.005 = 0.0055 dollars.
        const long double paymentDrift =
            std::fabs(static_cast<long double>(schedule.scheduledPaymentCents) / 100 - pmt) +
            0.005L;
        // The balance after k unrounded payments. For k = 0 the growth is 1 and it gives the
        // amount lent, as the first row's interest needs.
        const auto balance = [&](long double k) {
            const long double growth = std::pow(1 + r, k);
            return principal * growth - pmt * (growth - 1) / r;
        };
        ASSERT_EQ(schedule.rows.size(), static_cast<std::size_t>(count));
        long double cumipmt = 0;
        long double totalTolerance = 0;
        for (const ScheduleRow& row : schedule.rows) {
            const long double k = row.number;
            const long double ipmt = balance(k - 1) * r;
            const long double ppmt = pmt - ipmt;
            // Interest is due on the balance before payment k, so only k - 1 periods of drift have
            // built up. In the first row there is none, and the interest may be off by its own
            // half cent alone.
            const long double drift = paymentDrift * (std::pow(1 + r, k - 1) - 1) / r;
            // The last term leaves room for the floating-point arithmetic itself, so a difference
            // of exactly half a cent does not fail.
            const long double tolerance = 0.005L + r * drift + 1e-9L;
            // Both sums are taken before the loop can end, because the total interest below
            // includes the last payment even though its row is not compared.
            cumipmt += ipmt;
            totalTolerance += tolerance;
            if (row.number == static_cast<int>(schedule.rows.size())) {
                break;
            }
            ASSERT_LE(std::fabs(static_cast<long double>(row.amounts.interest) / 100 - ipmt),
                      tolerance)
                << row.number;
            // The principal is the payment less the interest, so it can be off by the payment's
            // own rounding on top of the interest's tolerance.
            ASSERT_LE(std::fabs(static_cast<long double>(row.amounts.principal) / 100 - ppmt),
                      tolerance + paymentDrift)
                << row.number;
        }
        // CUMIPMT over the whole loan is N x PMT - P.
        EXPECT_LE(std::fabs(cumipmt - (count * pmt - principal)), 1e-6L);
        // The total has the tolerances of all the rows and, beyond them, one paymentDrift for each
        // payment: for the first loan about 0.0055 x 360, some two dollars on 115,838.45 of
        // interest.
        EXPECT_LE(std::fabs(static_cast<long double>(schedule.totals.interest) / 100 - cumipmt),
                  totalTolerance + paymentDrift * count);
    }
}

}  // namespace
}  // namespace plimsa
