// The interest-rate branch of the Calculate command, and the solver InterestRate with its
// convergence test stepissmall.
//
// Expected rates are worked out outside this program, or chosen so that the annuity equation
// balances exactly (x = 1 / (1 + rate) a simple fraction), so that the solver's answer can be
// compared with them to a tight tolerance.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/entries.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/format_settings.h"
#include "calc/interest_rate.h"
#include "calc/memory_entries.h"
#include "tests/support/calc_cases.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

const FormatSettings& kSettings = test_support::kDollar;

// Two lines: "\r" is the message box's line break.
constexpr const char* kCoverageMessage =
    "Either the payment value, or the number\rof years is too low.";

constexpr auto kEnd = PaymentTiming::EndOfPeriod;
constexpr auto kStart = PaymentTiming::StartOfPeriod;

// The window's texts before Calculate with the interest rate as the unknown.
struct Typed {
    Period period;
    const char* amount;
    const char* payment;
    const char* years;
};

// Types the texts with the rate as the unknown, whose field holds a previous run's figure.
void prepare(MemoryEntries& entries, const Typed& typed) {
    test_support::prepare(
        entries, {SolveFor::Rate, typed.period, typed.amount, "9.99%", typed.payment, typed.years});
}

using test_support::errorRaised;

// The solver's error text, or "no error".
std::string solverError(std::int32_t count, Extended payment, Extended presentValue,
                        Extended futureValue, PaymentTiming timing) {
    try {
        InterestRate(count, payment, presentValue, futureValue, timing);
    } catch (const EInvalidArgument& error) {
        return error.what();
    }
    return "no error";
}

// ---------------------------------------------------------------------------------------------
// The branch

struct BranchRow {
    const char* name;
    Typed typed;
    const char* rate;
    const char* totalPaid;
    const char* interestPaid;
};

TEST(InterestRateBranch, ShowsTheAnnualPercentAndTotalsFromTheUnroundedN) {
    constexpr auto kMonthly = Period::Monthly;
    const BranchRow rows[] = {
        // percent = 5.99999...
        {"monthly, 30 years",
         {kMonthly, "100000", "599.55", "30"},
         "6.00 %",
         "$215,838.00",
         "$115,838.00"},
        {"weekly, 30 years",
         {Period::Weekly, "100000", "138.26", "30"},
         "6.00 %",
         "$215,685.60",
         "$115,685.60"},
        {"fortnightly, 30 years",
         {Period::Fortnightly, "100000", "276.58", "30"},
         "6.00 %",
         "$215,732.40",
         "$115,732.40"},
        // percent = 35.074..., three significant digits.
        {"monthly, one year", {kMonthly, "1000", "100", "1"}, "35.10 %", "$1,200.00", "$200.00"},
        // One payment: 1001 / 1000 - 1 = 0.001 a month.
        {"a single payment", {kMonthly, "1000", "1001", "0.0833"}, "1.20 %", "$1,000.60", "$0.60"},
        // 12.24 x 82 = 1003.68 covers the loan, but the 12 payments solved for do not.
        {"negative rate", {kMonthly, "1000", "82", "1.02"}, "-2.97 %", "$1,003.68", "$3.68"},
        // 4.5 payments round to 4: 0.8 + 0.8^2 + 0.8^3 + 0.8^4 = 2.3616, so 25 % a month.
        {"count 4.5 rounds down to even",
         {kMonthly, "2361.60", "1000", "0.375"},
         "300.00 %",
         "$4,500.00",
         "$2,138.40"},
        // 1.5 payments round to 2: 2/3 + 4/9 = 10/9 = 1000 / 900, so 50 % a month.
        {"count 1.5 rounds up to even",
         {kMonthly, "1000", "900", "0.125"},
         "600.00 %",
         "$1,350.00",
         "$350.00"},
        // 2147483646 payments, the most the count holds here: as good as a perpetuity, whose
        // rate is payment / amount = 1 % a month.
        {"largest count",
         {kMonthly, "1000", "10", "178956970.5"},
         "12.00 %",
         "$21,474,836,460.00",
         "$21,474,835,460.00"},
        // A cent a month on a dollar over ten million years: a perpetuity at 1 % a month.
        {"a cent over ten million years",
         {kMonthly, "1", "0.01", "10000000"},
         "12.00 %",
         "$1,200,000.00",
         "$1,199,999.00"},
    };
    for (const BranchRow& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryEntries entries;
        prepare(entries, row.typed);
        calculate(entries, kSettings);
        EXPECT_EQ(entries.messages(), std::vector<std::string>{});
        EXPECT_EQ(entries.text(Field::Rate), row.rate);
        EXPECT_EQ(entries.text(Field::TotalPaid), row.totalPaid);
        EXPECT_EQ(entries.text(Field::InterestPaid), row.interestPaid);
    }
}

// (n x years) x payment must exceed the amount; equal is not enough. Nothing is written.
TEST(InterestRateBranch, CoverageCheckShowsItsTwoLineMessage) {
    MemoryEntries entries;
    prepare(entries, {Period::Monthly, "$1,200.00", "$100.00", "1"});
    calculate(entries, kSettings);
    EXPECT_EQ(entries.messages(), std::vector<std::string>{kCoverageMessage});
    EXPECT_EQ(entries.text(Field::Rate), "9.99%");
    EXPECT_EQ(entries.text(Field::TotalPaid), "$1.00");
    EXPECT_EQ(entries.text(Field::InterestPaid), "$2.00");
}

// The coverage product is formed from the stored years, not from N stored as a double. With
// years = 1 + 2^-52 monthly, 12 x years is 12 + 1.5 x 2^-49 exactly, while N rounds up to
// 12 + 2^-48. For the payment 100 - 2^-45 the exact product is 1200 - 42 x 2^-49, which does not
// cover 1200, though N x payment would. (The rate field is the unknown and holds no number, so
// formatentries stops there and the payment is read with all its digits.)
TEST(InterestRateBranch, CoverageUsesTheUnstoredCount) {
    MemoryEntries entries;
    prepare(entries,
            {Period::Monthly, "$1,200.00", "99.999999999999971578", "1.0000000000000002220446"});
    entries.setShown(false);
    entries.setText(Field::Rate, "?");
    entries.setShown(true);
    calculate(entries, kSettings);
    EXPECT_EQ(entries.messages(), std::vector<std::string>{kCoverageMessage});
}

struct BranchErrorRow {
    const char* name;
    Typed typed;
    const char* error;
};

// The solver's error and the count's conversion are not caught: the rate and the totals keep
// their previous texts. The texts are typed in display form, so that the re-display does not
// empty the rate field, the unknown.
TEST(InterestRateBranch, ErrorsReachTheCallerAndNothingIsWritten) {
    constexpr auto kMonthly = Period::Monthly;
    const BranchErrorRow rows[] = {
        // The coverage check passes (480 > 10), but 0.48 payments round to none.
        {"count rounds to 0",
         {kMonthly, "$10.00", "$1,000.00", "0.04"},
         "EInvalidArgument: InterestRate1"},
        // 12.24 payments cover the loan, the 12 solved for repay it exactly: a rate of 0, which
        // the solver cannot reach (see InterestRateSolver.ZeroRateDoesNotConverge).
        {"zero rate",
         {kMonthly, "$1,200.00", "$100.00", "1.02"},
         "EInvalidArgument: InterestRate3"},
        {"count past the 32-bit range",
         {kMonthly, "$1,000.00", "$82.00", "1e9"},
         "EInvalidOp: Invalid floating point operation"},
        // 12 x 178956970.625 = 2147483647.5, which rounds to the even 2147483648.
        {"count rounding to 2^31",
         {kMonthly, "$1,000.00", "$10.00", "178956970.625"},
         "EInvalidOp: Invalid floating point operation"},
    };
    for (const BranchErrorRow& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryEntries entries;
        prepare(entries, row.typed);
        EXPECT_EQ(errorRaised(entries, kSettings), row.error);
        EXPECT_EQ(entries.messages(), std::vector<std::string>{});
        EXPECT_EQ(entries.text(Field::Rate), "9.99%");
        EXPECT_EQ(entries.text(Field::TotalPaid), "$1.00");
        EXPECT_EQ(entries.text(Field::InterestPaid), "$2.00");
    }
}

// ---------------------------------------------------------------------------------------------
// The solver

struct SolverRow {
    const char* name;
    std::int32_t count;
    Extended payment;
    Extended presentValue;
    Extended futureValue;
    PaymentTiming timing;
    Extended rate;  // the rate at which the flows balance
};

// x = 1 / (1 + rate). End of period the flows are pv, then the payment at x, ..., x^K, with the
// future value at x^K; start of period the payments fall at 1, x, ..., x^(K-1).
TEST(InterestRateSolver, ReturnsTheRateThatBalancesTheFlows) {
    const SolverRow rows[] = {
        // 1000 = 1001 x.
        {"one payment", 1, -1001, 1000, 0, kEnd, 0.001L},
        // 750 = 1000 (x + x^2) at x = 1/2.
        {"two payments", 2, -1000, 750, 0, kEnd, 1},
        // 2464 = 1000 (x + x^2 + x^3) + 1000 x^3 at x = 0.8.
        {"with a balloon at the end", 3, -1000, 2464, -1000, kEnd, 0.25L},
        // 2812.5 = 1000 (x + x^2) at x = 1.25.
        {"negative rate", 2, -1000, 2812.5L, 0, kEnd, -0.2L},
        // 1000 = 600 (1 + x) at x = 2/3.
        {"start of period, two payments", 2, -600, 1000, 0, kStart, 0.5L},
        // 2440 = 1000 (1 + x + x^2) at x = 0.8.
        {"start of period, three payments", 3, -1000, 2440, 0, kStart, 0.25L},
        // Loan and payment both received, so the flows are swapped: 1000 x 1.1^2 + 100 x 1.1 =
        // 1420 - 100 paid at the end.
        {"swapped, end of period", 2, 100, 1000, -1420, kEnd, 0.1L},
        // 1100 x 1.1^2 + 100 x 1.1 = 1441.
        {"swapped, start of period", 2, 100, 1000, -1441, kStart, 0.1L},
        // Every flow's sign turned: the same rate.
        {"swapped, all signs turned", 2, -100, -1000, 1420, kEnd, 0.1L},
        // At the edges: 1e308 repaid by 360 payments of 1e308 (x + ... + x^360 = 1, so x is a
        // hair above 1/2), and the largest count, as good as a perpetuity at 10 / 1000.
        {"amounts of 1e308", 360, -1e308L, 1e308L, 0, kEnd, 1},
        {"the largest count", INT32_MAX, -10, 1000, 0, kEnd, 0.01L},
    };
    for (const SolverRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Extended rate =
            InterestRate(row.count, row.payment, row.presentValue, row.futureValue, row.timing);
        EXPECT_LT(std::fabs(rate - row.rate), 1e-17L) << "rate " << rate;
    }
}

// Once x^K has grown past what adding 1 can change, the solver returns -m / c0 (for swapped
// flows 1 / (1 + y) - 1 of it) at once. Both calls get there on their second pass.
TEST(InterestRateSolver, ShortcutOnceXToTheKOutgrowsExtendedPrecision) {
    // c0 = -1e30, m = 1: y = 1 / 1e30.
    EXPECT_EQ(InterestRate(10, -1, 1e30L, 0, kEnd), 1 / 1e30L);
    // Swapped: c0 = -1e12, m = 1, y = 1e-12, returned as 1 / (1 + 1e-12) - 1.
    const Extended swapped = InterestRate(2, 1, 1, -1e12L - 1, kEnd);
    EXPECT_LT(std::fabs(swapped - -1e-12L / (1 + 1e-12L)), 1e-18L) << "rate " << swapped;
}

struct SolverErrorRow {
    const char* name;
    std::int32_t count;
    Extended payment;
    Extended presentValue;
    Extended futureValue;
    PaymentTiming timing;
    const char* error;
};

TEST(InterestRateSolver, RaisesInvalidArgumentWithItsNumberedText) {
    constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
    const SolverErrorRow rows[] = {
        {"no payments", 0, -100, 1000, 0, kEnd, "InterestRate1"},
        {"negative count", -1, -100, 1000, 0, kEnd, "InterestRate1"},
        {"lowest count", INT32_MIN, -100, 1000, 0, kEnd, "InterestRate1"},
        {"count tested before the flows", 0, -100, 0, 0, kEnd, "InterestRate1"},
        // c0 = 0: nothing to discount.
        {"zero present value", 12, -100, 0, 0, kEnd, "InterestRate2"},
        {"start of period, first payment repays the loan", 2, -1000, 1000, 500, kStart,
         "InterestRate2"},
        // Every flow received, or every flow paid: no rate balances them.
        {"all flows received", 2, 100, 1000, 0, kEnd, "InterestRate2"},
        {"all flows paid", 2, -100, -1000, 0, kEnd, "InterestRate2"},
        {"present value not a number", 12, -100, kNaN, 0, kEnd, "InterestRate2"},
        {"payment not a number", 12, kNaN, 1000, 0, kEnd, "InterestRate2"},
        {"future value not a number", 12, -100, 1000, kNaN, kEnd, "InterestRate2"},
    };
    for (const SolverErrorRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            solverError(row.count, row.payment, row.presentValue, row.futureValue, row.timing),
            row.error);
    }
}

// A rate of exactly 0 is never reached. The first pass takes S = K, not the K - 1 payments
// between the ends, so it steps away from t = 0; near t = 0 the rounding of e^t - 1 then swamps
// the step, which stays far above the 1e-15 that stepissmall asks for, and 15 passes end without
// convergence.
TEST(InterestRateSolver, ZeroRateDoesNotConverge) {
    EXPECT_EQ(solverError(12, -100, 1200, 0, kEnd), "InterestRate3");
    EXPECT_EQ(solverError(12, -100, 1200, 0, kStart), "InterestRate3");
    EXPECT_EQ(solverError(360, -100, 36000, 0, kEnd), "InterestRate3");
}

TEST(InterestRateSolver, RaiseInvalidArgumentThrowsItsText) {
    try {
        raiseinvalidargument("InterestRate2");
        ADD_FAILURE() << "returned";
    } catch (const EInvalidArgument& error) {
        EXPECT_STREQ(error.what(), "InterestRate2");
    }
}

struct StepRow {
    const char* name;
    Extended step;
    Extended estimate;
    bool small;
};

// |step| < |estimate| x 1e-12 + 1e-15, strictly, with the two constants as doubles.
TEST(InterestRateStepIsSmall, StrictTestAgainstARelativeAndAnAbsoluteBound) {
    constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
    constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
    const StepRow rows[] = {
        {"zero step", 0, 0, true},
        {"step equal to the absolute bound", 1e-15, 0, false},
        // The double 1e-15 lies a little above 1e-15.
        {"step a hair below the double 1e-15", 1e-15L, 0, true},
        {"step above the absolute bound", 2e-15L, 0, false},
        // At 1000 the bound is 1e-9 + 1e-15: both terms count.
        {"inside both terms", 1.0000005e-9L, 1000, true},
        {"outside both terms", 1.000002e-9L, 1000, false},
        {"signs ignored", -1.0000005e-9L, -1000, true},
        // At 1e20 the bound is the double 1e-12 (9.99999999999999998e-13) times 1e20, about
        // 1e8 - 2e-9; with an exact 1e-12 the first step would pass.
        {"relative bound uses the double 1e-12", 99999999.999999999L, 1e20L, false},
        {"just inside the relative bound", 99999999.999999L, 1e20L, true},
        {"infinite estimate", 1e300L, kInf, true},
        {"infinite step", kInf, 1, false},
        {"step not a number", kNaN, 1, false},
        {"estimate not a number", 0, kNaN, false},
        {"both not a number", kNaN, kNaN, false},
    };
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(stepissmall(row.step, row.estimate), row.small);
    }
}

}  // namespace
}  // namespace plimsa
