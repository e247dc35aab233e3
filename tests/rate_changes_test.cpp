// Rate changes and fees in the schedule: cents worked out apart from the engine (exact decimals,
// the same rules), the APR against a bisection in plain doubles, and the faults.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "calc/apr.h"
#include "calc/loan_changes_text.h"
#include "calc/schedule.h"
#include "tests/support/format_settings.h"
#include "tests/support/schedule_cases.h"

namespace plimsa {
namespace {

using test_support::built;
using test_support::expectConsistent;

constexpr test_support::ScheduleRules kWithChanges{.extras = false, .rateChanges = true};
constexpr test_support::ScheduleRules kWithChangesAndExtras{.extras = true, .rateChanges = true};

// $100,000 at 6 % over 30 years, monthly: 359 payments of $599.55, then $600.00.
Loan thirtyYearLoan(std::vector<RateChange> changes,
                    RateChangeEffect effect = RateChangeEffect::RecomputePayment) {
    Loan loan{100000, 6, 599.55, 30, Period::Monthly, {}};
    loan.rateChanges = RateChanges{std::move(changes), effect};
    return loan;
}

struct WorkedCase {
    const char* name;
    Loan loan;
    std::size_t payments;
    Cents interest;
    Cents lastPayment;
};

class RateChangesWorked : public testing::TestWithParam<WorkedCase> {};

TEST_P(RateChangesWorked, GiveTheHandWorkedCents) {
    const WorkedCase& worked = GetParam();
    const Schedule schedule = built(worked.loan);
    expectConsistent(schedule, worked.loan.extras.any() ? kWithChangesAndExtras : kWithChanges);
    EXPECT_EQ(schedule.rows.size(), worked.payments);
    EXPECT_EQ(schedule.totals.interest, worked.interest);
    EXPECT_EQ(schedule.rows.back().amounts.paid, worked.lastPayment);
}

Loan withPayment(Loan loan, double payment) {
    loan.paymentUnits = payment;
    return loan;
}

Loan withEveryPaymentExtra(Loan loan) {
    loan.extras.everyPayment = 10000;
    return loan;
}

const WorkedCase kWorked[] = {
    {"ARiseRecomputed", thirtyYearLoan({{61, 7.5}}), 360, 14227414, 69080},
    {"TwoChangesRecomputed", thirtyYearLoan({{25, 5}, {13, 7}}), 360, 9685570, 53994},
    {"AFallKeptShortensTheLoan", thirtyYearLoan({{25, 4}}, RateChangeEffect::KeepPayment), 259,
     5503679, 35289},
    {"ARiseKeptLengthensIt", thirtyYearLoan({{61, 7}}, RateChangeEffect::KeepPayment), 466,
     17901683, 22608},
    {"WithAnExtraRecomputedOverTheLoansOwnTerm", withEveryPaymentExtra(thirtyYearLoan({{61, 7.5}})),
     271, 9703852, 48452},
    {"WithAnExtraKept",
     withEveryPaymentExtra(thirtyYearLoan({{61, 7.5}}, RateChangeEffect::KeepPayment)), 296,
     10651836, 15111},
    {"PastTheEndNothingChanges", thirtyYearLoan({{361, 9}}), 360, 11583845, 60000},
    // $700 a month repays the loan with payment 252, well before the years' last: a recomputed
    // payment is spread over the payments that loan has left.
    {"OverTheLastPaymentOfTheLoanWithoutChanges",
     withEveryPaymentExtra(withPayment(thirtyYearLoan({{61, 7.5}}), 700)), 212, 7061593, 55961},
};

INSTANTIATE_TEST_SUITE_P(Schedule, RateChangesWorked, testing::ValuesIn(kWorked),
                         [](const testing::TestParamInfo<WorkedCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(RateChanges, EachChangeSaysFromWhichPaymentAndAtWhatPayment) {
    const Schedule schedule = built(thirtyYearLoan({{25, 5}, {13, 7}, {400, 9}}));
    ASSERT_TRUE(schedule.rateChanges);
    const auto& changes = schedule.rateChanges->changes;
    ASSERT_EQ(changes.size(), 3U);
    EXPECT_EQ(changes[0], (RateChangeApplied{25, 54076}));
    EXPECT_EQ(changes[1], (RateChangeApplied{13, 66388}));
    EXPECT_EQ(changes[2], RateChangeApplied{});  // the loan ends at payment 360
    // Each payment's rate, and the payment it pays until the last.
    EXPECT_EQ(schedule.rateChanges->rateAt(12), 6.0);
    EXPECT_EQ(schedule.rateChanges->rateAt(13), 7.0);
    EXPECT_EQ(schedule.rateChanges->rateAt(24), 7.0);
    EXPECT_EQ(schedule.rateChanges->rateAt(360), 5.0);
    EXPECT_EQ(schedule.rows[11].amounts.paid, 59955);
    EXPECT_EQ(schedule.rows[12].amounts.paid, 66388);
    EXPECT_EQ(schedule.rows[24].amounts.paid, 54076);
    // A rate is used as typed, not as the calculator's field rounds it: 7.125 % on the balance.
    const Schedule typed = built(thirtyYearLoan({{2, 7.125}}, RateChangeEffect::KeepPayment));
    const Cents balance = typed.rows[0].amounts.balance;
    EXPECT_EQ(typed.rows[1].amounts.interest,
              std::llround(static_cast<double>(balance) * 7.125 / 1200));
}

TEST(RateChanges, AKeptPaymentBelowTheNewInterestIsNeverRepaid) {
    const ScheduleOutcome outcome =
        buildSchedule(thirtyYearLoan({{13, 8}}, RateChangeEffect::KeepPayment),
                      FormatSettings{"€", 3, 8, ".", ",", 2});
    EXPECT_FALSE(outcome.schedule);
    EXPECT_EQ(outcome.message,
              "From payment 13 on, the interest at 8% is not below the payment: the loan is never "
              "repaid.");
    // The same rise recomputed is repaid.
    expectConsistent(built(thirtyYearLoan({{13, 8}})), kWithChanges);
}

TEST(RateChanges, ADatedChangeFallsAtTheFirstPaymentOnOrAfterItsDate) {
    struct DatedCase {
        Period period;
        CivilDate first;
        CivilDate change;
        int fromPayment;
    };
    const DatedCase cases[] = {
        {Period::Monthly, {2027, 1, 31}, {2027, 2, 28}, 2},    // 31 January, then 28 February
        {Period::Monthly, {2027, 1, 31}, {2027, 3, 1}, 3},     // past it: 31 March
        {Period::Monthly, {2027, 1, 15}, {2027, 6, 16}, 7},    // 15 July
        {Period::Monthly, {2027, 1, 15}, {2026, 12, 1}, 1},    // before the first payment
        {Period::Weekly, {2027, 1, 4}, {2027, 1, 11}, 2},      // the day of payment 2
        {Period::Weekly, {2027, 1, 4}, {2027, 1, 12}, 3},      // a day after it
        {Period::Fortnightly, {2027, 1, 4}, {2027, 2, 1}, 3},  // 4 January + 28 days
    };
    for (const DatedCase& dated : cases) {
        Loan loan = thirtyYearLoan({{dated.change, 7}});
        loan.period = dated.period;
        loan.paymentUnits = dated.period == Period::Monthly ? 599.55 : 300;
        loan.years.reset();
        loan.firstPaymentDate = dated.first;
        const Schedule schedule = built(loan);
        ASSERT_TRUE(schedule.rateChanges);
        EXPECT_EQ(schedule.rateChanges->changes[0].fromPayment, dated.fromPayment)
            << isoDateText(dated.change);
        const std::size_t row = static_cast<std::size_t>(dated.fromPayment) - 1;
        EXPECT_GE(*schedule.rows[row].date, dated.change);
        if (row > 0) {
            EXPECT_LT(*schedule.rows[row - 1].date, dated.change);
        }
    }
}

TEST(RateChanges, FaultsOfThePlanGiveAMessageInsteadOfRows) {
    Loan undated = thirtyYearLoan({{CivilDate{2030, 1, 1}, 7}});
    const Schedule schedule = built(undated);  // no payment dates: it takes no effect
    EXPECT_EQ(schedule.rateChanges->changes[0], RateChangeApplied{});
    EXPECT_EQ(schedule.totals.interest, 11583845);

    Loan twoAtOnePayment = thirtyYearLoan({{6, 7}, {CivilDate{2027, 5, 20}, 8}});
    twoAtOnePayment.firstPaymentDate = CivilDate{2027, 1, 15};  // payment 6 is on 15 June
    EXPECT_EQ(buildSchedule(twoAtOnePayment).message, "Two rate changes fall at payment 6.");
}

TEST(RateChanges, ExtrasSaveAgainstTheSameLoanWithItsChanges) {
    for (const auto effect : {RateChangeEffect::RecomputePayment, RateChangeEffect::KeepPayment})
        for (const double payment : {599.55, 700.0}) {
            const Loan withoutExtras =
                withPayment(thirtyYearLoan({{61, 7.5}, {121, 5}}, effect), payment);
            Loan withExtras = withEveryPaymentExtra(withoutExtras);
            withExtras.extras.everyYear = 200000;
            withExtras.extras.effect = ExtraEffect::LowerPayment;
            const Schedule without = built(withoutExtras);
            const Schedule with = built(withExtras);
            expectConsistent(with, kWithChangesAndExtras);
            ASSERT_TRUE(with.extras);
            std::vector<Cents> balances;
            for (const ScheduleRow& row : without.rows) {
                balances.push_back(row.amounts.balance);
            }
            EXPECT_EQ(with.extras->balancesWithout, balances);
            EXPECT_EQ(with.extras->savings.interest,
                      without.totals.interest - with.totals.interest);
            // A payment lowered by the extras is recomputed at the rate in force: the loan still
            // ends by the last payment of the loan without them.
            EXPECT_LE(with.rows.size(), without.rows.size());
        }
}

// The APR by bisection in plain doubles: the rate at which the payments and their fees are worth
// the amount less the start fee.
double aprByBisection(const Schedule& schedule, Cents startFee, Cents paymentFee) {
    double low = 0;
    double high = 1;
    for (int step = 0; step < 200; ++step) {
        const double mid = (low + high) / 2;
        double worth = 0;
        double factor = 1;
        for (const ScheduleRow& row : schedule.rows) {
            factor /= 1 + mid;
            worth += static_cast<double>(row.amounts.paid + paymentFee) * factor;
        }
        (worth > static_cast<double>(schedule.amountCents - startFee) ? low : high) = mid;
    }
    return low * 12 * 100;
}

TEST(LoanCost, FeesAddToTheCostAndTheAprAgreesWithABisection) {
    struct FeeCase {
        Fees fees;
        std::vector<RateChange> changes;
        double apr;  // from exact decimals
    };
    const FeeCase cases[] = {
        {{400000, 0}, {}, 6.385116119358941},
        {{400000, 1000}, {}, 6.543755330166586},
        {{400000, 1000}, {{61, 7.5}}, 7.436280140903537},
    };
    for (const FeeCase& feeCase : cases) {
        Loan loan = thirtyYearLoan(feeCase.changes);
        loan.fees = feeCase.fees;
        const Schedule schedule = built(loan);
        ASSERT_TRUE(schedule.cost);
        const LoanCost& cost = *schedule.cost;
        EXPECT_EQ(cost.fees, feeCase.fees.atStart + 360 * feeCase.fees.perPayment);
        EXPECT_EQ(cost.totalCost, schedule.totals.paid + cost.fees);
        ASSERT_TRUE(cost.apr);
        EXPECT_NEAR(*cost.apr, feeCase.apr, 1e-9);
        EXPECT_NEAR(*cost.apr,
                    aprByBisection(schedule, feeCase.fees.atStart, feeCase.fees.perPayment), 1e-7);
        // The rows are those of the loan without fees.
        Loan withoutFees = loan;
        withoutFees.fees = {};
        EXPECT_EQ(built(withoutFees).rows, schedule.rows);
    }
    // Without fees the APR is the loan's own rate, off only by the payment's rounding.
    const Schedule plain = built(thirtyYearLoan({}));
    EXPECT_FALSE(plain.cost);
    EXPECT_NEAR(*annualPercentageRate(plain), 5.999998799611233, 1e-9);
    // A start fee of the whole amount leaves nothing lent: no rate.
    Loan allFees = thirtyYearLoan({});
    allFees.fees.atStart = 10000000;
    EXPECT_EQ(built(allFees).cost->apr, std::nullopt);
}

}  // namespace
}  // namespace plimsa

namespace plimsa {
namespace {

TEST(LoanChangesText, EachChangeAndTheCostInASentence) {
    Loan loan = thirtyYearLoan({{61, 7.5}, {CivilDate{2040, 1, 1}, 5}, {400, 9}});
    loan.fees = Fees{400000, 1000};
    const auto dateText = [](const CivilDate& date) { return isoDateText(date); };
    const Schedule undated = test_support::built(loan);
    EXPECT_EQ(
        rateChangeSentences(undated, test_support::kUnitedStates, dateText),
        (std::vector<std::string>{
            "From payment 61: 7.5%, payment $687.66.",
            "The rate change on 2040-01-01 takes no effect: the schedule has no payment dates.",
            "The rate change at payment 400 takes no effect: the loan is repaid before then."}));
    // Beside each change, why it took no effect: nothing beside the one that did.
    const std::vector<std::string> sentences =
        rateChangeSentences(undated, test_support::kUnitedStates, dateText);
    EXPECT_EQ(rateChangeNotes(undated, test_support::kUnitedStates, dateText),
              (std::vector<std::string>{"", sentences[1], sentences[2]}));
    EXPECT_EQ(loanCostSentence(undated, test_support::kGermany),
              "APR 7,436%; total cost with the fees 249.874,14 €.");

    loan.firstPaymentDate = CivilDate{2027, 1, 15};
    loan.rateChanges.effect = RateChangeEffect::KeepPayment;
    const Schedule dated = test_support::built(loan);
    EXPECT_EQ(rateChangeSentences(dated, test_support::kGermany, dateText)[0],
              "From payment 61, 2032-01-15: 7,5%, the payment stays.");
    EXPECT_EQ(aprText(6.3824999, test_support::kUnitedStates), "6.382%");
}

}  // namespace
}  // namespace plimsa
