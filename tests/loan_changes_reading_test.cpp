// The rate changes and fees read from the texts a user types: a table of texts in a region that
// writes "1,234.56" and one that writes "1.234,56", each read as the plan or refused with the
// first fault's message; every fault kept with its entry in the entries' order; and the judgement
// of ranges on the plan's own values.

#include "calc/loan_changes_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/limits.h"
#include "calc/messages.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

using test_support::kDollar;
using test_support::kGermany;

// The tests pass typed texts to readLoanChanges and plan values to firstLoanChangeFault, then
// compare the results with expected plans or messages. rows and changesOf build the inputs and the
// expected changes, and faultOf builds an expected message. One table covers single readings, and
// later tests pin down what one message cannot show: the hundred-change limit, the full fault
// list, the caller's own names and date reader. The tests share no state, so they can run in any
// order.
LoanChangesText rows(std::vector<RateChangeText> list) {
    return LoanChangesText{.rateChanges = std::move(list)};
}

// Table rows that leave the effect unset are expected to read as RecomputePayment, so only the
// KeepPayment row passes its own.
RateChanges changesOf(std::vector<RateChange> list,
                      RateChangeEffect effect = RateChangeEffect::RecomputePayment) {
    return RateChanges{std::move(list), effect};
}

// Serves messages that take no arguments. Those with a placeholder are joined by hand to
// withArguments, in the same "name: reason" form.
std::string faultOf(const std::string& name, const Message& message) {
    return name + ": " + translated(message);
}

TEST(LoanChangesReading, TextsAreReadStrictlyOrTheFirstFaultSaysWhichEntryAndWhy) {
    struct Case {
        const char* name;
        // A reference, so it must be bound to settings that outlive the table; the rows use the
        // shared region settings.
        const FormatSettings& settings;
        LoanChangesText text;
        // A refused text leaves both this and the fees empty, even when the fault lies in only one
        // of them: the row with the fee "12abc" has no rate changes at all and still expects no
        // RateChanges.
        std::optional<RateChanges> changes;
        std::optional<Fees> fees;
        // Empty exactly when the text is accepted; the loop relies on this to decide whether
        // faults are expected.
        std::string message;
    };
    // Blank rows yield no change but still count in the numbering: with "12", a blank row and
    // "012", the fault is at rate change 3, and "012" clashes because it reads as 12. Separators
    // follow the region, so "1.000" is payment 1000 in the German settings, while "7,5" under the
    // dollar settings is refused rather than read as 75. The 400 nines must end as a range fault,
    // not as unreadable text.
    const Case cases[] = {
        {"empty texts are no changes", kDollar, {}, RateChanges{}, Fees{}, ""},
        {"rates with and without a percent sign, places by number and date; an empty row is none",
         kDollar,
         {.rateChanges = {{"13", "7.5"}, {" ", ""}, {"2030-02-28", "6.125 %"}, {"1,000", "%9"}},
          .effect = RateChangeEffect::KeepPayment},
         changesOf({{13, 7.5}, {CivilDate{2030, 2, 28}, 6.125}, {1000, 9.0}},
                   RateChangeEffect::KeepPayment),
         Fees{},
         ""},
        {"a German rate with its decimal comma and a spaced percent sign", kGermany,
         rows({{"1.000", "7,5 %"}}), changesOf({{1000, 7.5}}), Fees{}, ""},
        {"the highest payment number and rates just inside the range", kDollar,
         rows({{"2", "0.001"}, {"100000", "99.999"}}), changesOf({{2, 0.001}, {100000, 99.999}}),
         Fees{}, ""},
        {"fees as the extras' amounts are read",
         kGermany,
         {.startFee = "1.234,56 \u20ac", .paymentFee = " 5 "},
         RateChanges{},
         Fees{.atStart = 123456, .perPayment = 500},
         ""},
        {"payment 1 keeps the loan's own rate", kDollar, rows({{"1", "5"}}), std::nullopt,
         std::nullopt,
         "Rate change 1, from payment: " +
             withArguments(messages::kRateChangePaymentNumber, {"1"})},
        {"payment 100,001", kDollar, rows({{"100,001", "5"}}), std::nullopt, std::nullopt,
         "Rate change 1, from payment: " +
             withArguments(messages::kRateChangePaymentNumber, {"100,001"})},
        {"two changes at one payment name the payment", kDollar,
         rows({{"12", "5"}, {"", ""}, {"012", "6"}}), std::nullopt, std::nullopt,
         "Rate change 3, from payment: " +
             withArguments(messages::kRateChangesAtOnePayment, {"12"})},
        {"a place that is no number and no date", kDollar, rows({{"12.5", "5"}}), std::nullopt,
         std::nullopt,
         "Rate change 1, from payment: " + withArguments(messages::kRateChangePlace, {"12.5"})},
        {"no real date", kDollar, rows({{"2030-02-30", "5"}}), std::nullopt, std::nullopt,
         "Rate change 1, from payment: " +
             withArguments(messages::kRateChangePlace, {"2030-02-30"})},
        {"a rate without its place", kDollar, rows({{"", "5"}}), std::nullopt, std::nullopt,
         faultOf("Rate change 1, from payment", messages::kRateChangeWithoutPlace)},
        {"a place without its rate", kDollar, rows({{"7", " "}}), std::nullopt, std::nullopt,
         faultOf("Rate change 1, rate", messages::kRateChangeWithoutRate)},
        {"a rate of 0", kDollar, rows({{"7", "0"}}), std::nullopt, std::nullopt,
         faultOf("Rate change 1, rate", messages::kRate)},
        {"a rate of 100 %", kDollar, rows({{"7", "100 %"}}), std::nullopt, std::nullopt,
         faultOf("Rate change 1, rate", messages::kRate)},
        {"a negative rate", kDollar, rows({{"7", "-1"}}), std::nullopt, std::nullopt,
         faultOf("Rate change 1, rate", messages::kRate)},
        {"a rate past every floating-point type", kDollar, rows({{"7", std::string(400, '9')}}),
         std::nullopt, std::nullopt, faultOf("Rate change 1, rate", messages::kRate)},
        {"letters", kDollar, rows({{"7", "abc"}}), std::nullopt, std::nullopt,
         "Rate change 1, rate: 'abc' is not a yearly rate in percent, such as 7.5."},
        {"an exponent, which the calculator's fields would read as 13", kDollar,
         rows({{"7", "1e3"}}), std::nullopt, std::nullopt,
         "Rate change 1, rate: '1e3' is not a yearly rate in percent, such as 7.5."},
        {"a decimal comma where a comma groups, never 75", kDollar, rows({{"7", "7,5"}}),
         std::nullopt, std::nullopt,
         "Rate change 1, rate: '7,5' is not a yearly rate in percent, such as 7.5."},
        {"a decimal point where a point groups", kGermany, rows({{"7", "7.5"}}), std::nullopt,
         std::nullopt, "Rate change 1, rate: '7.5' is not a yearly rate in percent, such as 7,5."},
        {"a fee that is no amount",
         kDollar,
         {.startFee = "12abc"},
         std::nullopt,
         std::nullopt,
         "Fee at the start: '12abc' is not an amount, such as 1,234.56."},
        {"a fee with three decimals",
         kDollar,
         {.paymentFee = "1.005"},
         std::nullopt,
         std::nullopt,
         "Fee with every payment: '1.005' has more than two decimals."},
        {"a negative fee",
         kDollar,
         {.paymentFee = "($5.00)"},
         std::nullopt,
         std::nullopt,
         faultOf("Fee with every payment", messages::kFeeNegative)},
        {"a fee of a trillion",
         kDollar,
         {.startFee = "1,000,000,000,000"},
         std::nullopt,
         std::nullopt,
         faultOf("Fee at the start", messages::kFeeTooLarge)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoanChangesReading reading = readLoanChanges(c.text, c.settings);
        EXPECT_EQ(reading.rateChanges, c.changes);
        EXPECT_EQ(reading.fees, c.fees);
        EXPECT_EQ(reading.message, c.message);
        // The message and the list of faults must agree: both empty or both filled.
        EXPECT_EQ(reading.faults.empty(), c.message.empty());
    }
}

// Exact equality is meant here: text and literal name the same decimal, so any rounding to fewer
// places would make the two doubles differ.
TEST(LoanChangesReading, ARateIsKeptAsTypedNotRounded) {
    const LoanChangesReading reading = readLoanChanges(rows({{"2", "7.123456789"}}), kDollar);
    // Stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(reading.rateChanges);
    EXPECT_EQ(reading.rateChanges->changes.front().annualRate, 7.123456789);
}

TEST(LoanChangesReading, AtMostAHundredChangesAndNothingPastThemIsJudged) {
    LoanChangesText many;
    // Starts at 2 because payment 1 is refused; 2 to 101 gives exactly 100 changes, the largest
    // number accepted.
    for (int i = 2; i <= 101; ++i) {
        many.rateChanges.push_back({std::to_string(i), "5"});
    }
    EXPECT_EQ(readLoanChanges(many, kDollar).rateChanges->changes.size(), 100U);
    // This row is one too many and also has an unreadable rate, and the fee below is no amount
    // either. Only the count may be reported, so neither of the other two adds a fault.
    many.rateChanges.push_back({"102", "abc"});
    many.paymentFee = "x";
    const LoanChangesReading reading = readLoanChanges(many, kDollar);
    ASSERT_EQ(reading.faults.size(), 1U);
    // The index counts from 0, so the 101st row is 100 here and "Rate change 101" in the message.
    EXPECT_EQ(reading.faults[0].rateChange, 100U);
    EXPECT_EQ(reading.message,
              faultOf("Rate change 101, from payment", messages::kTooManyRateChanges));
}

TEST(LoanChangesReading, EveryFaultIsKeptWithItsEntryAndRowInTheEntriesOrder) {
    // Row 0 is good and row 1 blank. Row 2 is wrong in both texts, row 3 repeats payment 3 with a
    // negative rate, row 4 lacks its place and row 5 its rate. In the German settings "1,005" is
    // 1.005, which has three decimals.
    const LoanChangesText text{
        .rateChanges = {{"3", "5"}, {"", ""}, {"x", "1e3"}, {"3", "-2"}, {"", "6"}, {"9", ""}},
        .startFee = "-1",
        .paymentFee = "1,005"};
    // Stands in for the default entry names. Both fees get the same name, so only the fault's
    // field tells them apart; the row is written as it is handed over, counted from 0.
    const auto names = [](LoanChangeField field, std::size_t row) {
        return field == LoanChangeField::StartFee || field == LoanChangeField::PaymentFee
                   ? std::string("--fee")
                   : "--rate#" + std::to_string(row);
    };
    // The date reader is given only because the names come after it in the parameter list.
    const LoanChangesReading reading = readLoanChanges(text, kGermany, parseIsoDate, names);
    EXPECT_FALSE(reading.rateChanges);
    EXPECT_FALSE(reading.fees);
    struct Expected {
        LoanChangeField field;
        std::size_t row;
        std::string reason;
    };
    // Within a row the place comes before the rate, and the fees follow all rows with row 0. A
    // repeated payment is charged to the later row, here 3, not to row 0 which used it first.
    // Blank row 1 has no fault but keeps its index.
    const std::vector<Expected> expected = {
        {LoanChangeField::RateChangeAt, 2, withArguments(messages::kRateChangePlace, {"x"})},
        {LoanChangeField::RateChangeRate, 2, "'1e3' is not a yearly rate in percent, such as 7,5."},
        {LoanChangeField::RateChangeAt, 3,
         withArguments(messages::kRateChangesAtOnePayment, {"3"})},
        {LoanChangeField::RateChangeRate, 3, translated(messages::kRate)},
        {LoanChangeField::RateChangeAt, 4, translated(messages::kRateChangeWithoutPlace)},
        {LoanChangeField::RateChangeRate, 5, translated(messages::kRateChangeWithoutRate)},
        {LoanChangeField::StartFee, 0, translated(messages::kFeeNegative)},
        {LoanChangeField::PaymentFee, 0, "'1,005' has more than two decimals."},
    };
    // Must stop on a mismatch, since the loop indexes both lists by the expected size.
    ASSERT_EQ(reading.faults.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const LoanChangeFault& fault = reading.faults[i];
        EXPECT_EQ(fault.field, expected[i].field);
        EXPECT_EQ(fault.rateChange, expected[i].row);
        EXPECT_EQ(fault.reason, expected[i].reason);
        EXPECT_EQ(fault.message, names(fault.field, fault.rateChange) + ": " + fault.reason);
    }
    EXPECT_EQ(reading.message, reading.faults[0].message);
    // Each row's change in the plan, which the window's notes follow.
    EXPECT_EQ(readLoanChanges(rows({{"7", "5"}, {" ", "\t"}, {"2030-02-28", "6"}}), kDollar)
                  .rateChangeOfRow,
              (std::vector<std::optional<std::size_t>>{0, std::nullopt, 1}));
}

TEST(LoanChangesReading, DatesAreReadAsTheFrontEndWritesThem) {
    // Knows a single date in a form that parseIsoDate does not read, so a success below can come
    // only from this reader. The ISO date that other tests accept must then fail.
    const DateReader dayMonthYear = [](std::string_view text) -> std::optional<CivilDate> {
        return text == "28.02.2030" ? std::optional(CivilDate{2030, 2, 28}) : std::nullopt;
    };
    EXPECT_EQ(readLoanChanges(rows({{"28.02.2030", "5"}}), kGermany, dayMonthYear).rateChanges,
              changesOf({{CivilDate{2030, 2, 28}, 5.0}}));
    // Without the reader's success a date is no place.
    EXPECT_EQ(readLoanChanges(rows({{"2030-02-28", "5"}}), kGermany, dayMonthYear).message,
              "Rate change 1, from payment: " +
                  withArguments(messages::kRateChangePlace, {"2030-02-28"}));
}

TEST(LoanChangesReading, ThePlansOwnValuesAreJudgedByTheSameRanges) {
    struct Case {
        const char* name;
        RateChanges changes;
        Fees fees;
        std::optional<std::string> fault;
    };
    // The last day of 9999 is accepted and the next day refused. The clash at payment 9 is found
    // although a dated change stands between the two. The fee limit is exclusive:
    // kAmountLimitCents itself is already too large. The expected reasons carry no entry name,
    // unlike the messages of readLoanChanges.
    const Case cases[] = {
        {"changes by number and date, and fees",
         changesOf({{2, 5.0}, {CivilDate{9999, 12, 31}, 6.0}}), Fees{0, 100}, std::nullopt},
        {"payment 0",
         changesOf({{0, 5.0}}),
         {},
         withArguments(messages::kRateChangePaymentNumber, {"0"})},
        {"a date past the calendar",
         changesOf({{CivilDate{10000, 1, 1}, 5.0}}),
         {},
         withArguments(messages::kRateChangePlace, {"10000-01-01"})},
        {"a rate that is not a number",
         changesOf({{2, std::nan("")}}),
         {},
         translated(messages::kRate)},
        {"two changes at one payment",
         changesOf({{9, 5.0}, {CivilDate{2030, 1, 1}, 5.0}, {9, 6.0}}),
         {},
         withArguments(messages::kRateChangesAtOnePayment, {"9"})},
        {"a fee at the limit", {}, Fees{0, kAmountLimitCents}, translated(messages::kFeeTooLarge)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstLoanChangeFault(c.changes, c.fees), c.fault);
    }
    RateChanges many;
    // One past the hundred allowed. All 101 share one date, yet the count is the fault returned.
    many.changes.assign(101, RateChange{CivilDate{2030, 1, 1}, 5.0});
    EXPECT_EQ(firstLoanChangeFault(many, {}), translated(messages::kTooManyRateChanges));
}

}  // namespace
}  // namespace plimsa
