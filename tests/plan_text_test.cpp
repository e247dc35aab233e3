// The plan of extra payments in words: each kind with its amount and where it applies, each lump
// sum at a payment or a date, then the effect; nothing for a plan without an amount.

#include "calc/plan_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/civil_date.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

// Each test hands an ExtraPayments plan to planLines together with the regional settings and a
// date writer, and compares the returned lines exactly, order included. The wording stays English
// throughout, while amounts follow the settings and dates come from the function passed in. The
// two effect sentences are shared constants because any plan with an amount above zero must end in
// one of them.
const FormatSettings& kSettings = test_support::kDollar;

const std::string kShortens =
    "The extra payments shorten the term: the payment stays and the loan ends sooner.";
const std::string kLowers =
    "The extra payments lower the payment: it falls after each yearly extra payment and lump "
    "sum, and the loan ends no later than without them.";

// Dates as a front end of day-first dates writes them.
std::string dayFirst(const CivilDate& date) {
    // Day and month are not padded with zeros, so January 31, 2030 becomes "31.1.2030" in the
    // expected lump sum line.
    return std::to_string(date.day) + "." + std::to_string(date.month) + "." +
           std::to_string(date.year);
}

// Amounts are whole cents: 10000 reads "$100.00" and 5 reads "$0.05". Fields left out of a plan
// keep their defaults, which the expected lines rely on: no start payment means no "from payment"
// ending, and no everyYearAt means the year's last payment.
TEST(PlanText, EachExtraAboveZeroIsALineAndTheEffectEndsThem) {
    struct Case {
        const char* name;
        ExtraPayments plan;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no plan", {}, {}},
        {"amounts of zero only",
         {.everyPayment = 0,
          .everyPaymentFrom = 5,
          .everyYearAt = 3,
          .lumpSums = {{7, 0}},
          .effect = ExtraEffect::LowerPayment},
         {}},
        {"every payment from the first",
         {.everyPayment = 10000},
         {"$100.00 extra with every payment", kShortens}},
        {"every payment from a later one",
         {.everyPayment = 5, .everyPaymentFrom = 12},
         {"$0.05 extra with every payment from payment 12 on", kShortens}},
        {"yearly with the year's last payment",
         {.everyYear = 200000},
         {"$2,000.00 extra once a year, with the last payment of each year", kShortens}},
        {"yearly with a payment of the year, lowering the payment",
         {.everyYear = 123456, .everyYearAt = 6, .effect = ExtraEffect::LowerPayment},
         {"$1,234.56 extra once a year, with payment 6 of each year", kLowers}},
        {"lump sums in the plan's order, those of zero left out",
         {.lumpSums = {{24, 500000}, {CivilDate{2030, 1, 31}, 100}, {3, 0}}},
         {"Lump sum of $5,000.00 with payment 24",
          "Lump sum of $1.00 with the first payment on or after 31.1.2030", kShortens}},
        {"every kind",
         {.everyPayment = 100,
          .everyPaymentFrom = 2,
          .everyYear = 300,
          .everyYearAt = 1,
          .lumpSums = {{9, 400}},
          .effect = ExtraEffect::LowerPayment},
         {"$1.00 extra with every payment from payment 2 on",
          "$3.00 extra once a year, with payment 1 of each year",
          "Lump sum of $4.00 with payment 9", kLowers}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing whole vectors also catches a stray line, such as an effect sentence after a
        // plan whose amounts are all zero.
        EXPECT_EQ(planLines(c.plan, kSettings, dayFirst), c.lines);
    }
}

TEST(PlanText, AmountsFollowTheRegionalFormat) {
    const ExtraPayments plan{.everyPayment = 123456};
    // The amount comes first and the effect last, so front() is the line with the money.
    EXPECT_EQ(planLines(plan, test_support::kGermany, dayFirst).front(),
              "1.234,56 \u20ac extra with every payment");
}

}  // namespace
}  // namespace plimsa
