// The Calculate command run on in-memory fields: the loan-amount, payment and years branches, the
// checks and their messages, the change rule while the command writes, the errors it leaves to
// the default error box, and formatentries, its first step. The interest-rate branch has its own
// file.
//
// Expected figures are the annuity formulas worked out by hand or at high precision outside this
// program; every one lies well clear of a half cent.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/entries.h"
#include "calc/errors.h"
#include "calc/format_settings.h"
#include "calc/memory_entries.h"
#include "tests/support/calc_cases.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

const FormatSettings& kSettings = test_support::kDollar;

// The messages of the checks, in the words the user sees.
constexpr const char* kAmountMessage = "Loan amount must be greater than zero.";
constexpr const char* kRateMessage = "Interest rate must be greater than zero and less than 100%";
constexpr const char* kPaymentMessage = "Payment must be greater than zero.";
constexpr const char* kYearsMessage = "Number of years must be a whole number greater than zero.";
constexpr const char* kCannotCalculate =
    "Cannot calculate with these values. Try different numbers.";

// Amounts at the ends of the double range, typed as digits: a stripped field drops an "E".
const std::string kLargestAmount = "1" + std::string(308, '0');          // 1e308
const std::string kSmallestAmount = "0." + std::string(323, '0') + "5";  // 5e-324

using Typed = test_support::TypedEntries;
using test_support::errorRaised;
using test_support::prepare;

// ---------------------------------------------------------------------------------------------
// Results

struct ResultRow {
    const char* name;
    Typed typed;
    Field unknown;
    const char* result;
    const char* totalPaid;
    const char* interestPaid;
};

TEST(CalculateResults, EachBranchAndFrequencyToTheCent) {
    constexpr auto kAmount = SolveFor::Amount;
    constexpr auto kPayment = SolveFor::Payment;
    constexpr auto kYears = SolveFor::Years;
    constexpr auto kMonthly = Period::Monthly;
    constexpr auto kWeekly = Period::Weekly;
    constexpr auto kFortnightly = Period::Fortnightly;
    const ResultRow rows[] = {
        // Interest paid comes from the unrounded payment 599.5505..., not from 599.55.
        {"payment monthly",
         {kPayment, kMonthly, "100000", "6", "", "30"},
         Field::Payment,
         "$599.55",
         "$215,838.19",
         "$115,838.19"},
        {"payment weekly",
         {kPayment, kWeekly, "100000", "6", "", "30"},
         Field::Payment,
         "$138.26",
         "$215,690.40",
         "$115,690.40"},
        {"payment fortnightly",
         {kPayment, kFortnightly, "100000", "6", "", "30"},
         Field::Payment,
         "$276.58",
         "$215,734.74",
         "$115,734.74"},
        {"payment over 2.5 years is 30 payments",
         {kPayment, kMonthly, "10000", "6", "", "2.5"},
         Field::Payment,
         "$359.79",
         "$10,793.68",
         "$793.68"},
        {"payment over 2.3 years takes the power of 27.6",
         {kPayment, kMonthly, "10000", "6", "", "2.3"},
         Field::Payment,
         "$388.80",
         "$10,730.80",
         "$730.80"},
        {"loan amount monthly",
         {kAmount, kMonthly, "", "6", "599.55", "30"},
         Field::Amount,
         "$99,999.91",
         "$215,838.00",
         "$115,838.09"},
        {"loan amount weekly",
         {kAmount, kWeekly, "", "6", "138.26", "30"},
         Field::Amount,
         "$99,997.78",
         "$215,685.60",
         "$115,687.82"},
        {"loan amount fortnightly",
         {kAmount, kFortnightly, "", "6", "276.58", "30"},
         Field::Amount,
         "$99,998.92",
         "$215,732.40",
         "$115,733.48"},
        // N = 360.0009: the totals use it unrounded; the years show as 30.00007 in two digits.
        {"years monthly",
         {kYears, kMonthly, "100000", "6", "599.55", ""},
         Field::Years,
         "30.0",
         "$215,838.53",
         "$115,838.53"},
        {"years weekly",
         {kYears, kWeekly, "100000", "6", "138.26", ""},
         Field::Years,
         "30.0",
         "$215,699.05",
         "$115,699.05"},
        {"years fortnightly",
         {kYears, kFortnightly, "100000", "6", "276.58", ""},
         Field::Years,
         "30.0",
         "$215,738.96",
         "$115,738.96"},
        // N = 694.32, 57.86 years.
        {"years just above one period's interest",
         {kYears, kMonthly, "100000", "12", "1001", ""},
         Field::Years,
         "58.0",
         "$695,018.45",
         "$595,018.45"},
        // The payment is exactly one period's interest; in extended precision the logarithm's
        // argument comes out as +3.70E-17, so N = 3802.38 and the years, 316.86, take the
        // exponent form.
        {"years at exactly one period's interest, argument rounded above zero",
         {kYears, kMonthly, "100000", "12", "1000", ""},
         Field::Years,
         "3.2E2",
         "$3,802,378.56",
         "$3,702,378.56"},
        // Extremes: (1 + i)^-N underflows to 0 without an error, so the payment is one
        // period's interest and the loan amount the payment over the periodic rate; the totals,
        // past any money, take the exponent form.
        {"payment over 1e300 years is the interest",
         {kPayment, kMonthly, "100000", "6", "", "1e300"},
         Field::Payment,
         "$500.00",
         "6E303",
         "6E303"},
        {"loan amount over 1e300 years is the payment over the rate",
         {kAmount, kMonthly, "", "6", "599.55", "1e300"},
         Field::Amount,
         "$119,910.00",
         "7.1946E303",
         "7.1946E303"},
        // N = 1.68e308 still fits a double; the total 8.4e310 does not, and is formed and shown
        // in extended precision.
        {"a total past the double range",
         {kPayment, kMonthly, "100000", "6", "", "1.4e307"},
         Field::Payment,
         "$500.00",
         "8.4E310",
         "8.4E310"},
        // The re-display writes 1e308 in exponent form, which the stripped reading then takes
        // as 1308: the payment computed with is 1308.
        {"a payment of 1e308 is re-displayed as 1E308 and read as 1308",
         {kAmount, kMonthly, "", "6", kLargestAmount.c_str(), "30"},
         Field::Amount,
         "$218,163.43",
         "$470,880.00",
         "$252,716.57"},
    };
    for (const ResultRow& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryEntries entries;
        prepare(entries, row.typed);
        EXPECT_TRUE(calculate(entries, kSettings)) << "a run that fills the totals succeeds";
        EXPECT_EQ(entries.messages(), std::vector<std::string>{});
        EXPECT_EQ(entries.text(row.unknown), row.result);
        EXPECT_EQ(entries.text(Field::TotalPaid), row.totalPaid);
        EXPECT_EQ(entries.text(Field::InterestPaid), row.interestPaid);
    }
}

// ---------------------------------------------------------------------------------------------
// Checks and their messages

struct MessageRow {
    const char* name;
    Typed typed;
    const char* message;
};

// Only the first failed check of the branch's order is shown, and nothing is computed: the
// totals keep the previous run's figures.
TEST(CalculateChecks, FirstFailedCheckShowsItsMessageAndKeepsTheTotals) {
    constexpr auto kAmount = SolveFor::Amount;
    constexpr auto kRate = SolveFor::Rate;
    constexpr auto kPayment = SolveFor::Payment;
    constexpr auto kYears = SolveFor::Years;
    constexpr auto kMonthly = Period::Monthly;
    const MessageRow rows[] = {
        // Loan amount: rate, payment, years.
        {"loan amount: rate first of three bad inputs",
         {kAmount, kMonthly, "", "0", "0", "0"},
         kRateMessage},
        {"loan amount: rate 100 fails",
         {kAmount, kMonthly, "", "100", "599.55", "30"},
         kRateMessage},
        // Three significant digits: 99.99 is re-displayed as 100.00% before it is read.
        {"loan amount: rate 99.99 re-displayed as 100",
         {kAmount, kMonthly, "", "99.99", "599.55", "30"},
         kRateMessage},
        {"loan amount: empty payment reads as 0",
         {kAmount, kMonthly, "", "6", "", "0"},
         kPaymentMessage},
        {"loan amount: years 0", {kAmount, kMonthly, "", "6", "599.55", "0"}, kYearsMessage},
        {"loan amount: negative years",
         {kAmount, kMonthly, "", "6", "599.55", "-2"},
         kYearsMessage},
        // Interest rate: amount, payment, years, then the coverage check.
        {"interest rate: amount first of three bad inputs",
         {kRate, kMonthly, "0", "", "0", "0"},
         kAmountMessage},
        {"interest rate: payment before years",
         {kRate, kMonthly, "1000", "", "", "0"},
         kPaymentMessage},
        {"interest rate: years 0", {kRate, kMonthly, "1000", "", "100", "0"}, kYearsMessage},
        {"interest rate: years checked before coverage",
         {kRate, kMonthly, "1000", "", "1", "-1"},
         kYearsMessage},
        // Payment: amount, rate, years.
        {"payment: amount first of three bad inputs",
         {kPayment, kMonthly, "", "0", "", "0"},
         kAmountMessage},
        {"payment: rate before years", {kPayment, kMonthly, "1000", "0", "", "0"}, kRateMessage},
        {"payment: years 0", {kPayment, kMonthly, "1000", "6", "", "0"}, kYearsMessage},
        // Years: amount, rate, payment; the years field is not read.
        {"years: amount first of three bad inputs",
         {kYears, kMonthly, "", "", "", "abc"},
         kAmountMessage},
        {"years: rate 0", {kYears, kMonthly, "100000", "0", "", ""}, kRateMessage},
        {"years: empty payment", {kYears, kMonthly, "100000", "6", "", "30"}, kPaymentMessage},
        {"no choice counts as years",
         {SolveFor::None, kMonthly, "100000", "6", "", "30"},
         kPaymentMessage},
        // The years branch's own failure, after its checks passed.
        {"years: payment below one period's interest",
         {kYears, kMonthly, "100000", "12", "999", ""},
         kCannotCalculate},
        // Exactly one period's interest: in extended precision the argument of the logarithm
        // comes out as -5.55E-17 here...
        {"years: one period's interest, argument rounded below zero",
         {kYears, kMonthly, "120000", "10", "1000", ""},
         kCannotCalculate},
        // ...and as exactly 0 here (24 x (0.5 / 12) rounds to 1), a division by zero.
        {"years: one period's interest, argument exactly zero",
         {kYears, kMonthly, "24000", "50", "1000", ""},
         kCannotCalculate},
        // Values too small to show: the re-display writes them as zero, which fails its check.
        {"payment: amount 5e-324 re-displayed as $0.00",
         {kPayment, kMonthly, kSmallestAmount.c_str(), "6", "", "30"},
         kAmountMessage},
        {"payment: rate 0.004 re-displayed as 0.00%",
         {kPayment, kMonthly, "1000", "0.004", "", "30"},
         kRateMessage},
        // 1e308 x 0.06 / 12 far exceeds a payment of 1: the logarithm's argument is negative.
        {"years: amount 1e308, payment 1",
         {kYears, kMonthly, kLargestAmount.c_str(), "6", "1", ""},
         kCannotCalculate},
    };
    for (const MessageRow& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryEntries entries;
        prepare(entries, row.typed);
        EXPECT_FALSE(calculate(entries, kSettings)) << "a run that ends in a message fails";
        EXPECT_EQ(entries.messages(), std::vector<std::string>{row.message});
        // The window puts the keyboard back into the field a check is about.
        const std::string message = row.message;
        const std::optional<Field> about = message == kAmountMessage    ? Field::Amount
                                           : message == kRateMessage    ? Field::Rate
                                           : message == kPaymentMessage ? Field::Payment
                                           : message == kYearsMessage   ? Field::Years
                                                                        : std::optional<Field>();
        EXPECT_EQ(entries.messageFields(), std::vector<std::optional<Field>>{about});
        EXPECT_EQ(entries.text(Field::TotalPaid), "$1.00");
        EXPECT_EQ(entries.text(Field::InterestPaid), "$2.00");
    }
}

// The check compares the value read. A normal run re-displays 99.99 as 100.00% first; when
// formatentries stops at an earlier field, the rate is read as typed and 99.99 passes.
TEST(CalculateChecks, RateJustBelowOneHundredPassesWhenReadAsTyped) {
    MemoryEntries entries;
    prepare(entries, {SolveFor::Amount, Period::Monthly, "?", "99.99", "1000", "30"});
    calculate(entries, kSettings);
    EXPECT_EQ(entries.messages(), std::vector<std::string>{});
    EXPECT_EQ(entries.text(Field::Rate), "99.99");
    // 1000 x (1 - (1 + 0.083325)^-360) / 0.083325 = 1000 / 0.083325.
    EXPECT_EQ(entries.text(Field::Amount), "$12,001.20");
}

TEST(CalculateChecks, FailedYearsCalculationWritesNeitherYearsNorTotals) {
    MemoryEntries entries;
    // Already in display form, so the re-display changes nothing and empties nothing.
    prepare(entries, {SolveFor::Years, Period::Monthly, "$100,000.00", "12.00%", "$999.00", "7"});
    EXPECT_FALSE(calculate(entries, kSettings));
    EXPECT_EQ(entries.messages(), std::vector<std::string>{kCannotCalculate});
    EXPECT_EQ(entries.text(Field::Years), "7");
    EXPECT_EQ(entries.text(Field::TotalPaid), "$1.00");
    EXPECT_EQ(entries.text(Field::InterestPaid), "$2.00");
}

TEST(CalculateChecks, AfterAFailedCheckTheTotalsShowThePreviousRun) {
    MemoryEntries entries;
    prepare(entries, {SolveFor::Payment, Period::Monthly, "100000", "6", "", "30"});
    calculate(entries, kSettings);
    ASSERT_EQ(entries.text(Field::TotalPaid), "$215,838.19");

    entries.setText(Field::Rate, "0");  // typing empties the payment, the unknown
    EXPECT_EQ(entries.text(Field::Payment), "");
    calculate(entries, kSettings);
    EXPECT_EQ(entries.messages(), std::vector<std::string>{kRateMessage});
    EXPECT_EQ(entries.text(Field::Rate), "0.00%");
    EXPECT_EQ(entries.text(Field::Payment), "");
    EXPECT_EQ(entries.text(Field::TotalPaid), "$215,838.19");
    EXPECT_EQ(entries.text(Field::InterestPaid), "$115,838.19");
}

// ---------------------------------------------------------------------------------------------
// The change rule while the command writes

// With no solve-for choice the years branch runs and writes its result into the years field,
// whose own change handler then empties it at once; the totals are written after and stay.
TEST(CalculateChangeRule, WithNoChoiceTheYearsResultIsEmptiedAndTheTotalsStay) {
    MemoryEntries entries;
    prepare(entries, {SolveFor::None, Period::Monthly, "100000", "6", "599.55", "30"});
    calculate(entries, kSettings);
    EXPECT_EQ(entries.messages(), std::vector<std::string>{});
    EXPECT_EQ(entries.text(Field::Years), "");
    EXPECT_EQ(entries.text(Field::TotalPaid), "$215,838.53");
    EXPECT_EQ(entries.text(Field::InterestPaid), "$115,838.53");
}

// The amount's re-display empties the payment, the unknown; the rate check then fails and the
// payment stays empty.
TEST(CalculateChangeRule, ReDisplayEmptiesTheUnknownBeforeAFailedCheck) {
    MemoryEntries entries;
    prepare(entries, {SolveFor::Payment, Period::Monthly, "100000", "0", "$5.00", "30"});
    calculate(entries, kSettings);
    EXPECT_EQ(entries.messages(), std::vector<std::string>{kRateMessage});
    EXPECT_EQ(entries.text(Field::Amount), "$100,000.00");
    EXPECT_EQ(entries.text(Field::Rate), "0.00%");
    EXPECT_EQ(entries.text(Field::Payment), "");
}

// The branch reads the re-displayed rate: 7.125 is shown and used as 7.13 (7.125 itself would
// give $673.72).
TEST(CalculateChangeRule, TheBranchComputesWithTheReDisplayedValues) {
    MemoryEntries entries;
    prepare(entries, {SolveFor::Payment, Period::Monthly, "100000", "7.125", "", "30"});
    calculate(entries, kSettings);
    EXPECT_EQ(entries.text(Field::Rate), "7.13%");
    EXPECT_EQ(entries.text(Field::Payment), "$674.06");
    EXPECT_EQ(entries.text(Field::TotalPaid), "$242,660.17");
    EXPECT_EQ(entries.text(Field::InterestPaid), "$142,660.17");
}

// Entries without a change rule that record every text that really changed, in order: the
// writes a command made and the change handlers the window would have run.
class RecordingEntries final : public Entries {
  public:
    RecordingEntries(SolveFor solveFor, const char* amount, const char* rate, const char* payment,
                     const char* years)
        : solveFor_(solveFor) {
        texts_ = {amount, rate, payment, years, "", ""};
    }

    std::string text(Field field) const override { return texts_[index(field)]; }
    void setText(Field field, const std::string& text) override {
        if (texts_[index(field)] != text) {
            texts_[index(field)] = text;
            changes.push_back(field);
        }
    }
    Period period() const override { return Period::Monthly; }
    SolveFor solveFor() const override { return solveFor_; }
    void showMessage(const std::string& text, std::optional<Field> about) override {
        messages.push_back(text);
        messageFields.push_back(about);
    }

    std::vector<Field> changes;
    std::vector<std::string> messages;
    std::vector<std::optional<Field>> messageFields;

  private:
    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }

    SolveFor solveFor_;
    std::array<std::string, 6> texts_;
};

TEST(CalculateChangeRule, WritesTheResultThenTotalPaidThenInterestPaid) {
    RecordingEntries entries(SolveFor::Amount, "", "6.00%", "599.55", "30");
    calculate(entries, kSettings);
    EXPECT_EQ(entries.changes, (std::vector<Field>{Field::Payment, Field::Amount, Field::TotalPaid,
                                                   Field::InterestPaid}));
    EXPECT_EQ(entries.text(Field::Amount), "$99,999.91");
}

// ---------------------------------------------------------------------------------------------
// Errors left to the default error box

struct ErrorRow {
    const char* name;
    Typed typed;
    const char* error;
};

// No handler in the command: it ends at the failing step and writes nothing further.
TEST(CalculateErrors, ConversionAndArithmeticErrorsReachTheCallerWithTheirText) {
    constexpr auto kRate = SolveFor::Rate;
    constexpr auto kPayment = SolveFor::Payment;
    constexpr auto kYears = SolveFor::Years;
    constexpr auto kMonthly = Period::Monthly;
    const ErrorRow rows[] = {
        // The years field is read as typed, never stripped.
        {"years with a word",
         {kPayment, kMonthly, "1000", "6", "", "5 years"},
         "EConvertError: '5 years' is not a valid floating point value"},
        {"years with a currency symbol",
         {kPayment, kMonthly, "1000", "6", "", "$5"},
         "EConvertError: '$5' is not a valid floating point value"},
        // formatentries stops silently at abc; the branch's read then fails on the stripped
        // text, which is empty.
        {"amount that strips to nothing",
         {kPayment, kMonthly, "abc", "6", "", "5"},
         "EConvertError: '' is not a valid floating point value"},
        {"amount with two dots",
         {kYears, kMonthly, "1.2.3", "6", "100", ""},
         "EConvertError: '1.2.3' is not a valid floating point value"},
        // Reading order: amount before years, rate before years.
        {"amount read before years",
         {kRate, kMonthly, "abc", "", "100", "5 years"},
         "EConvertError: '' is not a valid floating point value"},
        {"rate read before years",
         {kPayment, kMonthly, "1000", "%", "", "5 years"},
         "EConvertError: '' is not a valid floating point value"},
        // All three inputs are read before the first check.
        {"reading comes before the checks",
         {kYears, kMonthly, "", "6", "abc", ""},
         "EConvertError: '' is not a valid floating point value"},
        // 1E400 fits the extended range but not a double.
        {"years too large for a double",
         {kPayment, kMonthly, "1000", "6", "", "1E400"},
         "EOverflow: Floating point overflow"},
        // N = 52 x 1E307 overflows when stored, before the amount check would fail.
        {"number of payments too large for a double",
         {kPayment, Period::Weekly, "", "6", "", "1e307"},
         "EOverflow: Floating point overflow"},
        {"number of payments too large in the loan-amount branch",
         {SolveFor::Amount, Period::Weekly, "", "0", "", "1e307"},
         "EOverflow: Floating point overflow"},
        // (1 + i)^-N rounds to exactly 1, so 1 - q is 0.
        {"years so small that 1 - q is zero",
         {kPayment, kMonthly, "1000", "6", "", "1e-30"},
         "EZeroDivide: Floating point division by zero"},
        {"years the smallest double, 1 - q is zero",
         {kPayment, kMonthly, "1000", "6", "", "5e-324"},
         "EZeroDivide: Floating point division by zero"},
        {"years 1e308: N = 1.2e309 overflows when stored",
         {kPayment, kMonthly, "1000", "6", "", "1e308"},
         "EOverflow: Floating point overflow"},
    };
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryEntries entries;
        prepare(entries, row.typed);
        EXPECT_EQ(errorRaised(entries, kSettings), row.error);
        EXPECT_EQ(entries.messages(), std::vector<std::string>{});
        EXPECT_EQ(entries.text(Field::TotalPaid), "$1.00");
        EXPECT_EQ(entries.text(Field::InterestPaid), "$2.00");
    }
}

// ---------------------------------------------------------------------------------------------
// formatentries

struct FormatEntriesRow {
    const char* name;
    std::array<const char*, 3> before;  // amount, rate, payment
    std::array<const char*, 3> after;
    std::vector<Field> changes;
};

// Each field is rewritten in its display format only when that changes its text; the years
// field is never touched; the first failure ends the re-display silently.
TEST(FormatEntries, RewritesOnlyTextsNotInDisplayFormAndStopsAtTheFirstFailure) {
    const FormatEntriesRow rows[] = {
        {"amount and rate re-displayed, empty payment left empty",
         {"1000", "7.125", ""},
         {"$1,000.00", "7.13%", ""},
         {Field::Amount, Field::Rate}},
        {"payment re-displayed", {"", "", "599.5"}, {"", "", "$599.50"}, {Field::Payment}},
        {"texts in display form are not rewritten",
         {"$1,000.00", "7.13%", "$599.55"},
         {"$1,000.00", "7.13%", "$599.55"},
         {}},
        {"only the text not in display form changes",
         {"$1,000.00", "7.125", "$599.55"},
         {"$1,000.00", "7.13%", "$599.55"},
         {Field::Rate}},
        {"abc stops it at once", {"abc", "7.125", "5"}, {"abc", "7.125", "5"}, {}},
        {"a failure midway keeps the earlier rewrite",
         {"1000", "%", "5"},
         {"$1,000.00", "%", "5"},
         {Field::Amount}},
        {"a failure at the payment keeps amount and rate",
         {"1000", "6", "1.2.3"},
         {"$1,000.00", "6.00%", "1.2.3"},
         {Field::Amount, Field::Rate}},
        // Three significant digits: a rate of 1000 becomes 1E03%, which strips to 103.
        {"rate 1000 takes the exponent form", {"", "1000", ""}, {"", "1E03%", ""}, {Field::Rate}},
        {"exponent form read back as 103", {"", "1E03%", ""}, {"", "103.00%", ""}, {Field::Rate}},
    };
    for (const FormatEntriesRow& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingEntries entries(SolveFor::None, row.before[0], row.before[1], row.before[2],
                                 "thirty");
        formatentries(entries, kSettings);
        EXPECT_EQ(entries.text(Field::Amount), row.after[0]);
        EXPECT_EQ(entries.text(Field::Rate), row.after[1]);
        EXPECT_EQ(entries.text(Field::Payment), row.after[2]);
        EXPECT_EQ(entries.changes, row.changes);
    }
}

// Each field is looked at only when its step comes: the amount's rewrite empties the payment
// (the unknown), which is then passed over rather than re-displayed from its old text.
TEST(FormatEntries, PassesOverAFieldEmptiedByAnEarlierRewrite) {
    MemoryEntries entries;
    prepare(entries, {SolveFor::Payment, Period::Monthly, "1000", "", "7", "30"});
    formatentries(entries, kSettings);
    EXPECT_EQ(entries.text(Field::Amount), "$1,000.00");
    EXPECT_EQ(entries.text(Field::Payment), "");
}

}  // namespace
}  // namespace plimsa
