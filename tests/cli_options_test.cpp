#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plimsa::cli {
namespace {

TEST(CliOptions, ReadsEveryOptionInBothSpellings) {
    const Options o = parseOptions({"--period", "weekly", "--solve=rate", "--amount", "$1,000",
                                    "--rate=", "--payment", "-5", "--years", "30 years", "--json"});
    EXPECT_EQ(o.period, Period::Weekly);
    EXPECT_EQ(o.solveFor, SolveFor::Rate);
    EXPECT_EQ(o.amount, "$1,000");
    EXPECT_EQ(o.rate, "");
    EXPECT_EQ(o.payment, "-5");  // a value that looks like an option is still the value
    EXPECT_EQ(o.years, "30 years");
    EXPECT_TRUE(o.json);
    EXPECT_FALSE(o.help);
}

TEST(CliOptions, DefaultsAreMonthlyWithNoChoice) {
    const Options o = parseOptions({});
    EXPECT_EQ(o.period, Period::Monthly);
    EXPECT_EQ(o.solveFor, SolveFor::None);
    EXPECT_FALSE(o.amount.has_value());
    EXPECT_FALSE(o.json);
}

TEST(CliOptions, BadArgumentsAreUsageErrors) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    };
    const Row rows[] = {
        {"unknown option", {"--interest", "5"}, "unknown option '--interest'"},
        {"missing value", {"--rate"}, "missing value for --rate"},
        {"unknown period", {"--period", "daily"}, "unknown value 'daily' for --period"},
        {"unknown unknown", {"--solve=total"}, "unknown value 'total' for --solve"},
        {"flag with a value", {"--json=yes"}, "--json takes no value"},
        {"bare word", {"100000"}, "unknown option '100000'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            parseOptions(row.arguments);
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), row.message);
        }
    }
}

}  // namespace
}  // namespace plimsa::cli
