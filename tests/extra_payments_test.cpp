// Extra payments: hand-worked rows for each rule (an extra with every payment, a yearly one, lump
// sums that would overpay or fall past the end, the payment lowered after two lump sums), the
// savings, the reading of a plan from the texts a user types, and two properties over many loans:
// a plan of zeros changes nothing, and more extra never means more interest.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/extra_payments_form.h"
#include "calc/extra_payments_reading.h"
#include "calc/messages.h"
#include "calc/savings_text.h"
#include "calc/schedule.h"
#include "calc/schedule_columns.h"
#include "calc/schedule_csv.h"
#include "tests/support/format_settings.h"
#include "tests/support/schedule_cases.h"

namespace plimsa {
namespace {

// The default writing in these tests: a comma groups thousands and a point starts the decimals.
// Tests about another region pass kGermany instead.
const FormatSettings& kSettings = test_support::kDollar;

// $1,000 at 12 % monthly over 4 months: 256.28 a month, the last 256.29, interest 25.13.
const Loan kFourMonths{1000, 12, 256.28, 4.0 / 12, Period::Monthly, {}, {}};
// $1,200 at 12 % monthly over a year: 106.62 a month, the last 106.60, interest 79.42.
const Loan kOneYear{1200, 12, 106.62, 1, Period::Monthly, {}, {}};
// $10,000 at 6 % monthly over a year: 860.66 a month.
const Loan kTenThousand{10000, 6, 860.66, 1, Period::Monthly, {}, {}};
// $10,000 at 6 % monthly over three years: 304.22 a month.
const Loan kThreeYears{10000, 6, 304.22, 3, Period::Monthly, {}, {}};

// The loan is taken by value, so the shared constants above are never changed. The given plan
// replaces the old one entirely, and an empty plan therefore turns a loan back into the one
// without extras.
Loan withExtras(Loan loan, ExtraPayments extras) {
    loan.extras = std::move(extras);
    return loan;
}

// Builds a lump sum placed by payment number, counted from 1, with its amount in cents: lumpAt(2,
// 50000) is $500.00 with the second payment. A lump sum can be placed by a date instead.
LumpSum lumpAt(int number, Cents amount) {
    return LumpSum{number, amount};
}

using test_support::built;
using test_support::expectConsistent;

// Expected cents of one payment. The extra is part of paid, and paid splits into interest and
// principal. In the first case's payment 2, 25628 + 50000 = 75628 = 754 + 74874, and the balance
// falls from 75372 to 498.
struct Row {
    int number;
    Cents paid;
    Cents extra;
    Cents interest;
    Cents principal;
    Cents balance;
};

// Each case gives the length of the schedule, a few rows, the total interest and the savings. The
// amounts follow from rounding the interest to whole cents at each payment, so a change in
// rounding or in the order of the steps shows up here as a cent.
TEST(ExtraPayments, RowsFollowTheRulesAgainstHandWorkedCents) {
    struct Case {
        const char* name;
        Loan loan;
        std::size_t rows;
        std::vector<Row> checked;  // rows worth a look, by number
        Cents interest;
        // For the cases that lower the payment, .interest is not the value to expect: the loop
        // below works it out from the loan without extras. The other members are compared as
        // given.
        ExtraSavings savings;
        // One flag for each lump sum, in the order of the plan and not in the order of payment. A
        // lump sum of zero or one past the loan's end stays false.
        std::vector<bool> lumpSumsPaid;
        // True once a yearly extra was really paid. It stays false when the year's last payment is
        // also the loan's last, where nothing is left for an extra to pay.
        bool everyYearPaid;
    };
    // In the second case 75372 is owed after payment 1 and 754 interest is added, so 76126 clears
    // the loan. The scheduled 25628 leaves 50498, and only that much of the 90000 lump sum is
    // taken. In the last case the payment is worked out anew over the payments left: after payment
    // 3, 655584 over nine payments gives 74676, and after payment 7, 167843 over five gives 34074.
    // Its lump sums are listed as 7 before 3, so the plan need not be sorted.
    const Case cases[] = {
        {"a lump sum shortens the loan",
         withExtras(kFourMonths, {.lumpSums = {lumpAt(2, 50000)}}),
         3,
         {{2, 75628, 50000, 754, 74874, 498}, {3, 503, 0, 5, 498, 0}},
         1759,
         {.interest = 754, .payments = 1, .time = {.months = 1}, .extraPaid = 50000},
         {true},
         false},
        {"a lump sum that would overpay pays only what is owed, and that payment is the last",
         withExtras(kFourMonths, {.lumpSums = {lumpAt(2, 90000)}}),
         2,
         {{2, 76126, 50498, 754, 75372, 0}},
         1754,
         {.interest = 759, .payments = 2, .time = {.months = 2}, .extraPaid = 50498},
         {true},
         false},
        {"an extra with every payment from payment 3",
         withExtras(kFourMonths, {.everyPayment = 5000, .everyPaymentFrom = 3}),
         4,
         {{2, 25628, 0, 754, 24874, 50498},
          {3, 30628, 5000, 505, 30123, 20375},
          {4, 20579, 0, 204, 20375, 0}},
         2463,
         {.interest = 50, .extraPaid = 5000},
         {},
         false},
        {"under Lower the payment an extra with every payment lowers nothing and shortens",
         withExtras(
             kFourMonths,
             {.everyPayment = 5000, .everyPaymentFrom = 3, .effect = ExtraEffect::LowerPayment}),
         4,
         {{3, 30628, 5000, 505, 30123, 20375}, {4, 20579, 0, 204, 20375, 0}},
         2463,
         {.paymentKept = PaymentKept::EveryPaymentOnly, .extraPaid = 5000},
         {},
         false},
        {"a yearly extra at the year's last payment, the loan's last, pays nothing",
         withExtras(kOneYear, {.everyYear = 10000}),
         12,
         {{12, 10660, 0, 106, 10554, 0}},
         7942,
         {},
         {},
         false},
        {"a yearly extra at the sixth payment",
         withExtras(kOneYear, {.everyYear = 10000, .everyYearAt = 6}),
         12,
         {{6, 20662, 10000, 717, 19945, 51789},
          {11, 10662, 0, 106, 10556, 44},
          {12, 44, 0, 0, 44, 0}},
         7326,
         {.interest = 616, .extraPaid = 10000},
         {},
         true},
        {"a yearly extra at the year's last payment, in each year the loan reaches it",
         withExtras(kThreeYears, {.everyYear = 100000}),
         29,
         {{11, 30422, 0, 3700, 26722, 713262},
          {12, 130422, 100000, 3566, 126856, 586406},
          {13, 30422, 0, 2932, 27490, 558916},
          {24, 130422, 100000, 1382, 129040, 147302},
          {25, 30422, 0, 737, 29685, 117617},
          {29, 27805, 0, 138, 27667, 0}},
         79621,
         {.interest = 15567, .payments = 7, .time = {.months = 7}, .extraPaid = 200000},
         {},
         true},
        {"a lump sum past the end has no effect",
         withExtras(kFourMonths, {.lumpSums = {lumpAt(2, 0), lumpAt(50, 100000)}}),
         4,
         {{4, 25629, 0, 254, 25375, 0}},
         2513,
         {},
         {false, false},
         false},
        {"under Lower the payment a lump sum past the end lowers nothing",
         withExtras(kFourMonths,
                    {.lumpSums = {lumpAt(50, 100000)}, .effect = ExtraEffect::LowerPayment}),
         4,
         {{4, 25629, 0, 254, 25375, 0}},
         2513,
         {.paymentKept = PaymentKept::NoneBeforeTheLast},
         {false},
         false},
        {"under Lower the payment an extra with every payment from the first keeps the payment",
         withExtras(kTenThousand, {.everyPayment = 10000, .effect = ExtraEffect::LowerPayment}),
         11,
         {{1, 96066, 10000, 5000, 91066, 908934}, {11, 68917, 0, 343, 68574, 0}},
         29577,
         {.payments = 1,
          .time = {.months = 1},
          .paymentKept = PaymentKept::EveryPaymentOnly,
          .extraPaid = 100000},
         {},
         false},
        {"the payment lowered after each of two lump sums repays the loan in its year",
         withExtras(kTenThousand, {.lumpSums = {lumpAt(7, 200000), lumpAt(3, 100000)},
                                   .effect = ExtraEffect::LowerPayment}),
         12,
         {{3, 186066, 100000, 4187, 181879, 655584},
          {4, 74676, 0, 3278, 71398, 584186},
          {7, 274676, 200000, 2202, 272474, 167843},
          {8, 34074, 0, 839, 33235, 134608},
          {12, 34073, 0, 170, 33903, 0}},
         27271,
         {.interest = 0, .payments = 0, .payment = 34074, .extraPaid = 300000},
         {true, true},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScheduleOutcome outcome = buildSchedule(c.loan);
        // Without a schedule the outcome carries a message saying why, which is printed here. The
        // test has to stop, because the next line dereferences the schedule.
        ASSERT_TRUE(outcome.schedule) << outcome.message;
        const Schedule& schedule = *outcome.schedule;
        // The checks shared with the other schedule tests, told that this schedule may contain
        // extras.
        expectConsistent(schedule, {.extras = true});
        ASSERT_EQ(schedule.rows.size(), c.rows);
        // Where the payment never fell, every payment but the last is the scheduled one beside
        // its extra.
        for (std::size_t i = 0; !c.savings.payment && i + 1 < schedule.rows.size(); ++i) {
            // The last row is left out because it pays just what is still owed, such as 503
            // instead of 25628 in the first case. Writing the bound as i + 1 < size() also keeps
            // it right for an empty list, where size() - 1 would wrap around.
            const ScheduleAmounts& a = schedule.rows[i].amounts;
            ASSERT_EQ(a.paid - a.extra, schedule.scheduledPaymentCents) << schedule.rows[i].number;
        }
        for (const Row& expected : c.checked) {
            SCOPED_TRACE(expected.number);
            // Payment numbers start at 1 and the rows at index 0. at() throws if the schedule is
            // too short for the expected row, instead of reading past its end.
            const ScheduleAmounts& a =
                schedule.rows.at(static_cast<std::size_t>(expected.number - 1)).amounts;
            EXPECT_EQ(a.paid, expected.paid);
            EXPECT_EQ(a.extra, expected.extra);
            EXPECT_EQ(a.interest, expected.interest);
            EXPECT_EQ(a.principal, expected.principal);
            EXPECT_EQ(a.balance, expected.balance);
        }
        EXPECT_EQ(schedule.totals.interest, c.interest);
        // A plan with at least one amount must leave its record in the schedule, even where none
        // of it was paid.
        ASSERT_TRUE(schedule.extras);
        // A copy, because the case is const and the interest may have to be filled in below.
        ExtraSavings savings = c.savings;
        if (c.loan.extras.effect == ExtraEffect::LowerPayment) {
            // Worked out against the loan without extras, whose interest is the schedule's own.
            const Schedule without = built(withExtras(c.loan, {}));
            savings.interest = without.totals.interest - c.interest;
        }
        // The savings are compared as a whole, so a member that a case leaves out is checked for
        // its default: a shortened loan must not report a lowered payment, for example.
        EXPECT_EQ(schedule.extras->savings, savings);
        EXPECT_EQ(schedule.extras->lumpSumsPaid, c.lumpSumsPaid);
        EXPECT_EQ(schedule.extras->everyYearPaid, c.everyYearPaid);
    }
}

TEST(ExtraPayments, SavingsCountTimeAndTheLastDateAgainstTheLoanWithout) {
    // 30 years weekly: $100,000 at 6 %, 138.26 a week, with $50 more every week.
    Loan loan{100000, 6, 138.26, 30, Period::Weekly, CivilDate{2027, 1, 4}, {}};
    // Built before the extra is set, so the two schedules differ in nothing but the extra.
    const Schedule without = built(loan);
    loan.extras.everyPayment = 5000;
    const Schedule with = built(loan);
    expectConsistent(with, {.extras = true});
    const ExtraSavings& savings = with.extras->savings;
    // The savings count whole payments no longer needed, which is the difference in the number of
    // rows.
    EXPECT_EQ(savings.payments, static_cast<int>(without.rows.size() - with.rows.size()));
    // A lower bound of five years of weekly payments, so that the time saved really has years in
    // it and is not a trivial zero.
    EXPECT_GT(savings.payments, 52 * 5);
    EXPECT_EQ(savings.time, timeOfPayments(savings.payments, Period::Weekly));
    EXPECT_EQ(savings.interest, without.totals.interest - with.totals.interest);
    // The date is that of the shortened loan's last payment, not of the payment it would have
    // ended with.
    EXPECT_EQ(savings.lastDate, with.rows.back().date);
    // Only the choice that lowers the payment fills this in. Here the term gets shorter and the
    // payment stays as it is.
    EXPECT_EQ(savings.payment, std::nullopt);
    EXPECT_TRUE(with.extras->everyPaymentPaid);
    // The balances without extras run to the end of the longer loan, so there are more of them
    // than rows in this schedule. An index valid here may lie past the end of with.rows.
    ASSERT_EQ(with.extras->balancesWithout.size(), without.rows.size());
    // Index 100 is payment 101.
    EXPECT_EQ(with.extras->balancesWithout[100], without.rows[100].amounts.balance);
    // Each payment but the last carries the full 5000 extra. The last may take less, since it
    // cannot pay more than is owed, so its extra is added as the schedule reports it.
    EXPECT_EQ(with.totals.extra,
              5000 * static_cast<Cents>(with.rows.size() - 1) + with.rows.back().amounts.extra);
}

// A date need not be a payment day. The lump sum waits for the next payment, and several can fall
// on the same one, where their amounts are added.
TEST(ExtraPayments, LumpSumsAtADateComeWithTheFirstPaymentOnOrAfterIt) {
    Loan loan = kOneYear;
    loan.firstPaymentDate = CivilDate{2027, 1, 31};         // then 28 February, 31 March, ...
    loan.extras.lumpSums = {{CivilDate{2027, 3, 1}, 100},   // after 28 February: 31 March
                            {CivilDate{2027, 3, 31}, 200},  // on a payment's day
                            {CivilDate{2026, 5, 5}, 400},   // before the first: the first
                            {CivilDate{2030, 1, 1}, 800}};  // after the last: never
    const Schedule schedule = built(loan);
    // The sums 100, 200, 400 and 800 make it clear which of them met in a payment. 400 alone is
    // the one dated before the loan starts.
    EXPECT_EQ(schedule.rows[0].amounts.extra, 400);
    // 300 is 100 + 200: the lump sum dated 1 March misses 28 February and joins the one dated 31
    // March.
    EXPECT_EQ(schedule.rows[2].amounts.extra, 300);
    EXPECT_EQ(schedule.extras->lumpSumsPaid, (std::vector<bool>{true, true, true, false}));
    // Without dates, a lump sum at a date has no payment to come with.
    loan.firstPaymentDate.reset();
    // Without a first payment date the lump sums are not refused. They are simply not paid, and
    // each of the four flags says so.
    const Schedule undated = built(loan);
    EXPECT_EQ(undated.totals.extra, 0);
    EXPECT_EQ(undated.extras->lumpSumsPaid, (std::vector<bool>(4, false)));
}

TEST(ExtraPayments, FaultsOfTheLoanOrThePlanGiveTheirMessage) {
    // The extra here is valid, so the message can only come from the loan's own rate of zero.
    Loan noRate = withExtras(kFourMonths, {.everyPayment = 100});
    noRate.annualRate = 0;
    EXPECT_EQ(buildSchedule(noRate).message, messages::kRate.text);
    EXPECT_EQ(buildSchedule(withExtras(kFourMonths, {.everyPayment = -1})).message,
              messages::kExtraNegative.text);
    // The 12 in the message is the number of payments in a monthly year, so the limit depends on
    // the loan's period.
    EXPECT_EQ(buildSchedule(withExtras(kFourMonths, {.everyYear = 100, .everyYearAt = 13})).message,
              withArguments(messages::kExtraYearlyAt, {"12"}));
    EXPECT_EQ(buildSchedule(withExtras(kFourMonths, {.lumpSums = {lumpAt(100001, 5)}})).message,
              withArguments(messages::kExtraPaymentNumber, {"100001"}));
    // A plan of zeros is no plan: nothing to check, nothing to show.
    const Schedule zeros =
        built(withExtras(kFourMonths, {.everyYearAt = 4, .lumpSums = {lumpAt(9, 0)}}));
    // Not even the lump sum at payment 9 of a four-payment loan is reported as unpaid, since its
    // amount is zero. This differs from the table above, where a zero lump sum stands beside a
    // real one and keeps its place in the flags.
    EXPECT_FALSE(zeros.extras);
}

// Reading gives either a whole plan or none: one bad entry is enough to leave the plan empty. The
// message then begins with the name of the entry at fault.
TEST(ExtraPayments, ThePlanIsReadStrictlyOrTheFirstFaultSaysWhichEntryAndWhy) {
    struct Case {
        const char* name;
        ExtraPaymentsText text;
        std::optional<ExtraPayments> plan;
        std::string message;
    };
    // Wraps a list of typed lump sums in an otherwise empty form, for the rows that test nothing
    // else.
    const auto lumps = [](std::vector<LumpSumText> list) {
        return ExtraPaymentsText{.lumpSums = std::move(list)};
    };
    // Texts become cents: "$1,234.56" is 123456. What cannot be read exactly is refused and not
    // rounded, as with "1.005". Blank rows add no lump sum but still count in the numbering, so
    // the bad date below a blank row is reported as "Lump sum 2". A payment of the year is checked
    // even where no yearly amount is typed: "13" alone is a fault in a monthly year.
    const Case cases[] = {
        {"empty texts are no extras", {}, ExtraPayments{}, ""},
        {"amounts in the region's writing, payment numbers grouped or not",
         {.everyPayment = "$1,234.56",
          .everyPaymentFrom = " 12 ",
          .everyYear = "100",
          .everyYearAt = "3",
          .effect = ExtraEffect::LowerPayment},
         ExtraPayments{.everyPayment = 123456,
                       .everyPaymentFrom = 12,
                       .everyYear = 10000,
                       .everyYearAt = 3,
                       .effect = ExtraEffect::LowerPayment},
         ""},
        {"lump sums at numbers and dates; an empty row is none",
         lumps({{"7", "50"}, {"", ""}, {"2030-02-28", "1.5"}, {"1,000", "2"}}),
         ExtraPayments{
             .lumpSums = {lumpAt(7, 5000), {CivilDate{2030, 2, 28}, 150}, lumpAt(1000, 200)}},
         ""},
        {"an amount that is no number, as the calculator's fields would read it as 13",
         {.everyPayment = "1e3"},
         std::nullopt,
         "With every payment: '1e3' is not an amount, such as 1,234.56."},
        {"an amount with three decimals",
         {.everyYear = "1.005"},
         std::nullopt,
         "Once a year: '1.005' has more than two decimals."},
        {"a negative amount",
         {.everyYear = "-5"},
         std::nullopt,
         std::string("Once a year: ") + messages::kExtraNegative.text},
        {"a negative amount in brackets", lumps({{"3", "($5.00)"}}), std::nullopt,
         std::string("Lump sum 1, amount: ") + messages::kExtraNegative.text},
        {"a trillion",
         {.everyPayment = "1000000000000"},
         std::nullopt,
         std::string("With every payment: ") + messages::kExtraTooLarge.text},
        {"309 digits, past every floating-point type",
         {.everyYear = std::string(309, '9')},
         std::nullopt,
         std::string("Once a year: ") + messages::kExtraTooLarge.text},
        {"payment 0",
         {.everyPaymentFrom = "0"},
         std::nullopt,
         "From payment: " + withArguments(messages::kExtraPaymentNumber, {"0"})},
        {"a payment number with decimals",
         {.everyPaymentFrom = "1.5"},
         std::nullopt,
         "From payment: " + withArguments(messages::kExtraPaymentNumber, {"1.5"})},
        {"payment 100,001", lumps({{"100001", "5"}}), std::nullopt,
         "Lump sum 1, payment or date: " +
             withArguments(messages::kExtraPaymentNumber, {"100001"})},
        {"the twelfth payment of a monthly year, its last",
         {.everyYear = "1", .everyYearAt = "12"},
         ExtraPayments{.everyYear = 100, .everyYearAt = 12},
         ""},
        {"the thirteenth payment of a monthly year",
         {.everyYearAt = "13"},
         std::nullopt,
         "At payment of the year: " + withArguments(messages::kExtraYearlyAt, {"12"})},
        {"a payment of the year that is no number",
         {.everyYearAt = std::string(309, '9')},
         std::nullopt,
         "At payment of the year: " + withArguments(messages::kExtraYearlyAt, {"12"})},
        {"no real date", lumps({{"", ""}, {"2030-02-30", "5"}}), std::nullopt,
         "Lump sum 2, payment or date: " + withArguments(messages::kLumpSumPlace, {"2030-02-30"})},
        {"an amount without its place", lumps({{"", "5"}}), std::nullopt,
         std::string("Lump sum 1, payment or date: ") + messages::kLumpSumWithoutPlace.text},
        {"a pasted text is quoted cut short", lumps({{"5", std::string(8732, '7') + "x"}}),
         std::nullopt,
         "Lump sum 1, amount: '" + std::string(40, '7') +
             "\u2026' is not an amount, such as "
             "1,234.56."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExtraPaymentsReading reading = readExtraPayments(c.text, Period::Monthly, kSettings);
        EXPECT_EQ(reading.extras, c.plan);
        EXPECT_EQ(reading.message, c.message);
        // There is a message exactly when there is a fault, so a caller can test either of them.
        EXPECT_EQ(reading.faults.empty(), c.message.empty());
    }
    ExtraPaymentsText many;
    // The largest plan accepted has 1000 lump sums. The fault is reported at the first row past
    // it, and removing one row makes the same plan readable.
    many.lumpSums.assign(1001, {"1", "1"});
    EXPECT_EQ(readExtraPayments(many, Period::Monthly, kSettings).message,
              std::string("Lump sum 1001, payment or date: ") + messages::kTooManyLumpSums.text);
    many.lumpSums.pop_back();
    EXPECT_EQ(readExtraPayments(many, Period::Monthly, kSettings).extras->lumpSums.size(), 1000U);
    // A row that cannot be read is still one of the lump sums typed.
    ExtraPaymentsText oneFaulty = many;
    oneFaulty.lumpSums.front().at = "x";
    // The count goes by rows typed, not by rows read. If the unreadable first row were left out,
    // this plan would hold 1000 lump sums and the second fault would go missing.
    oneFaulty.lumpSums.push_back({"1", "1"});
    const ExtraPaymentsReading counted = readExtraPayments(oneFaulty, Period::Monthly, kSettings);
    ASSERT_EQ(counted.faults.size(), 2U);
    EXPECT_EQ(counted.faults[0].lumpSum, 0U);
    // Rows are counted from 0 in a fault and from 1 in its message, so row 1000 here is "Lump sum
    // 1001" there.
    EXPECT_EQ(counted.faults[1].lumpSum, 1000U);
    EXPECT_EQ(counted.faults[1].reason, messages::kTooManyLumpSums.text);
    // Each row's lump sum in the plan, which the window's notes follow.
    EXPECT_EQ(readExtraPayments(lumps({{"7", "50"}, {" ", "\t"}, {"2030-02-28", "1"}}),
                                Period::Monthly, kSettings)
                  .lumpSumOfRow,
              (std::vector<std::optional<std::size_t>>{0, std::nullopt, 1}));
    // The front end's own way of writing dates.
    const DateReader dayMonthYear = [](std::string_view text) -> std::optional<CivilDate> {
        // Knows a single text, which is enough to show that the reader passed in is the one used.
        // The calls above that pass none read dates as YYYY-MM-DD.
        return text == "28.02.2030" ? std::optional(CivilDate{2030, 2, 28}) : std::nullopt;
    };
    EXPECT_EQ(
        readExtraPayments(lumps({{"28.02.2030", "1"}}), Period::Weekly, kSettings, dayMonthYear)
            .extras->lumpSums.front()
            .at,
        (std::variant<int, CivilDate>(CivilDate{2030, 2, 28})));
}

TEST(ExtraPayments, EveryFaultIsKeptWithItsEntryAndRowAndTheFrontsNames) {
    // Row 1 is blank and gives no fault but keeps its number. The last row has two faults, a
    // missing place and a negative amount, and both must be reported.
    const ExtraPaymentsText text{
        .everyPayment = "12abc",
        .everyYearAt = "0",
        .lumpSums = {{"3", "50"}, {"", ""}, {"x", "1"}, {"4", "1e3"}, {"", "-2"}}};
    // Stands in for a front end that names entries by its own options. It receives the row counted
    // from 0, and the row only matters for the two lump sum fields.
    const auto names = [](ExtraField field, std::size_t row) {
        return field == ExtraField::LumpSumAt || field == ExtraField::LumpSumAmount
                   ? "--lump#" + std::to_string(row)
                   : std::string("--option");
    };
    const ExtraPaymentsReading reading =
        readExtraPayments(text, Period::Monthly, test_support::kGermany, parseIsoDate, names);
    // The entries that could be read, such as the 50 at payment 3, do not make up a partial plan.
    EXPECT_FALSE(reading.extras);
    struct Expected {
        ExtraField field;
        std::size_t row;
    };
    // Faults come in the order of the form: the single entries first, then the lump sums row by
    // row, with the place before the amount. For the single entries the row is 0.
    const std::vector<Expected> expected = {
        {ExtraField::EveryPayment, 0}, {ExtraField::EveryYearAt, 0},
        {ExtraField::LumpSumAt, 2},    {ExtraField::LumpSumAmount, 3},
        {ExtraField::LumpSumAt, 4},    {ExtraField::LumpSumAmount, 4},
    };
    // The loop below indexes both lists, so their lengths have to agree first.
    ASSERT_EQ(reading.faults.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reading.faults[i].field, expected[i].field);
        EXPECT_EQ(reading.faults[i].lumpSum, expected[i].row);
        // The message is the entry's name followed by the reason. A front end that shows the fault
        // beside its entry can use the reason alone.
        EXPECT_TRUE(reading.faults[i].message.ends_with(reading.faults[i].reason));
    }
    // The example amount in the message is written as the region writes it, here 1.234,56, so that
    // what it shows could be typed as it stands.
    EXPECT_EQ(reading.faults[0].message, "--option: '12abc' is not an amount, such as 1.234,56.");
    EXPECT_EQ(reading.faults[3].message, "--lump#3: '1e3' is not an amount, such as 1.234,56.");
    // The message for the whole reading is that of the first fault in form order.
    EXPECT_EQ(reading.message, reading.faults[0].message);
}

// English without a translation: one and many, counts grouped, the payment that falls, and the
// two reasons it stays.
TEST(ExtraPayments, SavingsReadAsASentence) {
    struct Case {
        const char* name;
        ExtraSavings savings;
        // The last date as the front end has already written it. It goes into the sentence
        // unchanged, and an empty text leaves that part out.
        std::string date;
        std::string sentence;
    };
    // Amounts are in cents: 4121077 reads $41,210.77. The date belongs to the words about an
    // earlier end, so the row with the lowered payment, where the loan ends no sooner, does not
    // show the date it was given. Where the loan ends sooner and the payment also stays the same,
    // both parts follow each other.
    const Case cases[] = {
        {"many years and months, on a date",
         {.interest = 4121077,
          .payments = 74,
          .time = {.years = 6, .months = 2},
          .extraPaid = 1200000},
         "1 March 2050",
         "Paying $12,000.00 extra in all saves $41,210.77 interest; the loan ends 6 years 2 months "
         "sooner, on 1 March 2050"},
        {"one year and one week",
         {.interest = 5, .payments = 53, .time = {.years = 1, .weeks = 1}, .extraPaid = 100},
         "",
         "Paying $1.00 extra in all saves $0.05 interest; the loan ends 1 year 1 week sooner"},
        {"one month",
         {.payments = 1, .time = {.months = 1}},
         "",
         "Paying $0.00 extra in all saves $0.00 interest; the loan ends 1 month sooner"},
        {"thousands of years grouped",
         {.interest = 100, .payments = 8013 * 52, .time = {.years = 8013}, .extraPaid = 100},
         "",
         "Paying $1.00 extra in all saves $1.00 interest; the loan ends 8,013 years sooner"},
        {"the payment falls",
         {.interest = 100, .payments = 0, .payment = 34074, .extraPaid = 300000},
         "2028-01-01",
         "Paying $3,000.00 extra in all saves $1.00 interest; the payment falls to $340.74"},
        {"nothing to lower: every payment only",
         {.interest = 50,
          .payments = 2,
          .time = {.weeks = 4},
          .paymentKept = PaymentKept::EveryPaymentOnly,
          .extraPaid = 5000},
         "",
         "Paying $50.00 extra in all saves $0.50 interest; the loan ends 4 weeks sooner; the "
         "payment stays the same: an extra with every payment never lowers it, only a yearly "
         "extra or a lump sum does"},
        {"nothing lowered before the last payment",
         {.interest = 0, .paymentKept = PaymentKept::NoneBeforeTheLast},
         "",
         "Paying $0.00 extra in all saves $0.00 interest; the payment stays the same: no yearly "
         "extra or lump sum is paid before the loan's last payment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(savingsSentence(c.savings, kSettings, c.date), c.sentence);
    }
    // A year has 26 fortnights, so 27 payments are one year and one fortnight, given as 2 weeks.
    // Monthly payments leave months instead, as in 25 = 2 × 12 + 1 below.
    EXPECT_EQ(timeOfPayments(27, Period::Fortnightly), (PaymentTime{.years = 1, .weeks = 2}));
    EXPECT_EQ(timeOfPayments(25, Period::Monthly), (PaymentTime{.years = 2, .months = 1}));
    EXPECT_EQ(paymentTimeText({.months = 3}, kSettings), "3 months");
    // The region decides only how the number is grouped. The words stay English because no
    // catalogue is set.
    EXPECT_EQ(paymentTimeText({.years = 1234, .weeks = 1}, test_support::kGermany),
              "1.234 years 1 week");
    // A time of zero still gives words, so a sentence built around it has no gap.
    EXPECT_EQ(paymentTimeText({}, kSettings), "no time");
}

TEST(ExtraPayments, TheExtraColumnComesWithExtrasOnly) {
    const std::string plain = scheduleCsv(built(kFourMonths), ScheduleView::Payments);
    // Lines end in a carriage return and a line feed, so cutting at the first carriage return
    // leaves the header alone.
    EXPECT_EQ(plain.substr(0, plain.find('\r')), "number,payment,interest,principal,balance");
    // The date adds its own column, so this schedule shows where the date and the extra stand when
    // both are there.
    Loan dated = withExtras(kFourMonths, {.lumpSums = {lumpAt(2, 50000)}});
    dated.firstPaymentDate = CivilDate{2027, 1, 1};
    const std::string csv = scheduleCsv(built(dated), ScheduleView::Payments);
    // The payment column includes the extra beside it: 756.28 is 256.28 + 500.00. A reader who
    // adds the two columns counts the extra twice.
    EXPECT_EQ(csv,
              "number,date,payment,extra,interest,principal,balance\r\n"
              "1,2027-01-01,256.28,0.00,10.00,246.28,753.72\r\n"
              "2,2027-02-01,756.28,500.00,7.54,748.74,4.98\r\n"
              "3,2027-03-01,5.03,0.00,0.05,4.98,0.00\r\n");
    const std::string yearly = scheduleCsv(built(dated), ScheduleView::Yearly);
    // The header is skipped up to its line feed. The year's figures are sums of the rows above:
    // 256.28 + 756.28 + 5.03 = 1017.59, which is 17.59 interest and 1000.00 principal.
    EXPECT_EQ(yearly.substr(yearly.find('\n') + 1),
              "1,1,3,2027-01-01,2027-03-01,1017.59,500.00,17.59,1000.00,0.00\r\n");
}

// Loans of many kinds with random plans: a plan of zeros gives today's schedule row for row,
// and under a shorter term more extra never means more interest or more payments.
TEST(ExtraPayments, PropertiesHoldOverManyLoans) {
    // A fixed seed repeats the same loans on every run. The distributions may still draw other
    // values with another standard library, so the checks below are relations between schedules
    // and not fixed amounts.
    std::mt19937 random(20261216);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    // Both ends are included, so count(0, 1) is a coin toss and count(0, 2) a valid index into
    // periods.
    const auto count = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const Period periods[] = {Period::Weekly, Period::Fortnightly, Period::Monthly};
    int checked = 0;
    for (int i = 0; i < 300; ++i) {
        Loan loan;
        loan.period = periods[count(0, 2)];
        loan.amountUnits = std::round(uniform(500, 500000));
        // Rounded to two decimals and at least 0.5, so the rate is never zero. A rate of zero
        // would make the divisor in the payment formula below zero.
        loan.annualRate = std::round(uniform(0.5, 20) * 100) / 100;
        const double years = count(1, 30);
        // The rate for one period as a fraction, and next to it the number of payments over the
        // whole term.
        const double r = loan.annualRate / 100 / periodsPerYear(loan.period);
        const double n = years * periodsPerYear(loan.period);
        // The level payment that repays the loan in n payments, rounded up to a cent so that it is
        // never too small to do so. For $1,000 at 12 % over four months, r is 0.01 and n is 4: the
        // formula gives about 256.281, rounded up to 256.29.
        loan.paymentUnits = std::ceil(loan.amountUnits * r / (1 - std::pow(1 + r, -n)) * 100) / 100;
        // About half of the loans are given their term and the others are not, so that both ways
        // of describing a loan are covered.
        if (count(0, 1) == 1) {
            loan.years = years;
        }
        if (count(0, 1) == 1) {
            // Days stop at 28, so the date exists in every month drawn.
            loan.firstPaymentDate = CivilDate{2027, count(1, 12), count(1, 28)};
        }
        const ScheduleOutcome plain = buildSchedule(loan);
        // A drawn loan that gives no schedule says nothing about extras and is skipped. The count
        // after the loop makes sure that this stays the exception.
        if (!plain.schedule) {
            continue;
        }
        ++checked;
        SCOPED_TRACE(i);

        Loan zeros = loan;
        // The amounts are zero, but the places and the effect are drawn at random: none of them
        // may change the schedule while there is nothing to pay. Initialisers in braces are
        // evaluated from left to right, so the draws come in a fixed order.
        zeros.extras = {
            .everyPaymentFrom = count(1, 50),
            .everyYearAt = count(1, periodsPerYear(loan.period)),
            .lumpSums = {lumpAt(count(1, 400), 0)},
            .effect = count(0, 1) == 1 ? ExtraEffect::LowerPayment : ExtraEffect::ShortenTerm};
        const Schedule same = built(zeros);
        EXPECT_EQ(same.rows, plain.schedule->rows);
        EXPECT_EQ(same.totals, plain.schedule->totals);
        EXPECT_EQ(same.years, plain.schedule->years);

        Loan less = loan;
        // Draws an amount in currency units and cuts it to whole cents. It can come out as zero,
        // which is a valid amount for an extra.
        const auto cents = [&](double high) { return static_cast<Cents>(uniform(0, high) * 100); };
        less.extras = {.everyPayment = cents(loan.paymentUnits / 4),
                       .everyPaymentFrom = count(1, 100),
                       .everyYear = cents(loan.amountUnits / 20),
                       .lumpSums = {lumpAt(count(1, 200), cents(loan.amountUnits / 3))}};
        // Starts as a copy and only adds to it, so no part of this plan is smaller than in the
        // other. Drawing it afresh could lower one part while raising another, and the comparisons
        // below would no longer have to hold.
        Loan more = less;
        more.extras.everyPayment += cents(loan.paymentUnits / 4);
        more.extras.everyYear += cents(loan.amountUnits / 50);
        more.extras.lumpSums.push_back(lumpAt(count(1, 200), cents(loan.amountUnits / 10)));
        for (const Loan* planned : {&less, &more}) {
            const Schedule schedule = built(*planned);
            expectConsistent(schedule, {.extras = true});
        }
        const Schedule fewer = built(less);
        const Schedule most = built(more);
        // Less or equal, not less: the extras drawn may be zero or lie past the loan's end, and
        // then nothing changes.
        EXPECT_LE(fewer.totals.interest, plain.schedule->totals.interest);
        EXPECT_LE(most.totals.interest, fewer.totals.interest);
        // More extra can only bring the end nearer or leave it where it was, because here the
        // payment itself stays the same.
        EXPECT_LE(most.rows.size(), fewer.rows.size());

        // The payment lowered ends the loan no later than without extras.
        Loan lowered = more;
        // The same larger plan, now used to lower the payment. Its interest is not compared with
        // that of the shorter term, because a lower payment keeps the debt for longer.
        lowered.extras.effect = ExtraEffect::LowerPayment;
        const Schedule fallen = built(lowered);
        expectConsistent(fallen, {.extras = true});
        EXPECT_LE(fallen.rows.size(), plain.schedule->rows.size());
    }
    // Without this the test would pass even if almost every drawn loan had been skipped.
    EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace plimsa

namespace plimsa {
namespace {

// A plan kept in the portable form reads the same under any region; an entry that did not read
// comes back as it was typed, never as the number another region would read in it.
TEST(ExtraPaymentsForm, APlanKeptPortablyComesBackInAnyRegionsWriting) {
    // In German writing "1.234,5" is 1234.50, but "100.5" does not read, since the point groups
    // thousands. The second lump sum has an unreadable place beside a readable amount, so the two
    // texts of a row are seen to be handled separately.
    const ExtraPaymentsText germanTyped{.everyPayment = "1.234,5",
                                        .everyPaymentFrom = "1.000",
                                        .everyYear = "100.5",
                                        .lumpSums = {{"2030-06-15", "5"}, {"x", "7,25"}}};
    const ExtraPaymentsText portable =
        portableExtraPaymentsText(germanTyped, test_support::kGermany, parseIsoDate);
    // The portable form has a decimal point, two decimals and no grouping, whatever was typed.
    EXPECT_EQ(portable.everyPayment, "1234.50");
    EXPECT_EQ(portable.everyPaymentFrom, "1000");
    // The leading apostrophe marks a text that did not read. Without it, a region with a decimal
    // point would later take "100.5" for a hundred and a half, a number that was never accepted.
    EXPECT_EQ(portable.everyYear, "'100.5");
    EXPECT_EQ(portable.lumpSums[0], (LumpSumText{"2030-06-15", "5.00"}));
    EXPECT_EQ(portable.lumpSums[1], (LumpSumText{"'x", "7.25"}));

    // The way back writes numbers for the region given, and dates through the function passed in.
    const ExtraPaymentsText american = regionalExtraPaymentsText(
        portable, kSettings, [](const CivilDate& date) { return isoDateText(date); });
    EXPECT_EQ(american.everyPayment, "1234.50");
    EXPECT_EQ(american.everyYear, "100.5");  // as typed, and still a fault in the German window
    // The apostrophe is taken off again, so the user sees the text as typed and not the mark.
    EXPECT_EQ(american.lumpSums[1], (LumpSumText{"x", "7.25"}));
    const ExtraPaymentsText german = regionalExtraPaymentsText(
        portable, test_support::kGermany, [](const CivilDate& date) { return isoDateText(date); });
    // The same stored amount now has a decimal comma. It is written without grouping, so "1.234,5"
    // comes back as "1234,50".
    EXPECT_EQ(german.everyPayment, "1234,50");
    EXPECT_EQ(german.everyYear, "100.5");
    // The way there and back must not repair a faulty entry: read again in the region it was typed
    // in, the plan is refused as before.
    EXPECT_FALSE(readExtraPayments(german, Period::Monthly, test_support::kGermany).extras);
}

}  // namespace
}  // namespace plimsa
