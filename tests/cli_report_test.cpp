// plimsa-calc's reports of the rate changes and fees, from outcomes set by hand: the APR and
// the total cost under the six fields and at the JSON's end, and each rate change as read with
// what it did.

#include "cli/report.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/schedule_report.h"
#include "tests/support/format_settings.h"

namespace plimsa::cli {
namespace {

CalculateOutcome calculated() {
    CalculateOutcome outcome;
    outcome.fields = {"1000.00", "12.00%", "172.55", "0.5", "1035.29", "35.29"};
    outcome.fees = Fees{.atStart = 1000, .perPayment = 0};
    outcome.cost = LoanCost{.fees = 1000, .totalCost = 104529, .apr = 6.382451};
    return outcome;
}

TEST(CliReport, FeesAddTheAprAndTheTotalCostUnderTheFields) {
    CalculateOutcome outcome = calculated();
    EXPECT_EQ(tableReport(outcome, test_support::kGermany),
              "Loan Amount      1000.00\n"
              "Interest Rate    12.00%\n"
              "Monthly Payment  172.55\n"
              "Number of Years  0.5\n"
              "Total paid       1035.29\n"
              "Interest paid    35.29\n"
              "APR              6,382%\n"
              "Total cost       1.045,29 \u20ac\n");
    const std::string json = jsonReport(outcome);
    EXPECT_TRUE(json.ends_with(R"("error":null,"apr":6.382451,"totalCost":1045.29})"
                               "\n"))
        << json;

    outcome.cost->apr.reset();  // the start fee took the whole amount
    EXPECT_NE(tableReport(outcome, test_support::kDollar)
                  .find("APR              none: the fee at the start is not below the loan "
                        "amount\n"),
              std::string::npos);
    EXPECT_TRUE(jsonReport(outcome).ends_with(R"("apr":null,"totalCost":1045.29})"
                                              "\n"));

    // A calculation that failed gives no cost: the keys stay, null.
    outcome.cost.reset();
    EXPECT_TRUE(jsonReport(outcome).ends_with(R"("apr":null,"totalCost":null})"
                                              "\n"));
    EXPECT_EQ(tableReport(outcome, test_support::kDollar).find("APR"), std::string::npos);
}

TEST(CliReport, EachRateChangeIsReportedAsReadWithWhatItDid) {
    const RateChanges plan{.changes = {{3, 7.5}, {CivilDate{2030, 1, 1}, 6}}};
    Schedule schedule;
    schedule.rateChanges = RateChangeOutcome{.changes = {{3, 17060}, {}}};
    EXPECT_EQ(rateChangesJson(plan, &schedule).dump(),
              R"([{"at":3,"rate":7.5,"tookEffect":true,"fromPayment":3,"payment":170.6},)"
              R"({"at":"2030-01-01","rate":6.0,"tookEffect":false,"fromPayment":null,)"
              R"("payment":null}])");
    // Without a schedule nothing took effect.
    EXPECT_EQ(rateChangesJson(plan, nullptr)[0]["tookEffect"], false);
    EXPECT_EQ(rateChangesJson(plan, nullptr)[0]["fromPayment"], nullptr);
}

}  // namespace
}  // namespace plimsa::cli
