// plimsa-calc --batch: one JSON line out for each line in, bad lines answered with an error
// object, numbers written in the user's format before they are read.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "tests/support/format_settings.h"

namespace plimsa::cli {
namespace {

std::vector<nlohmann::json> answers(const std::string& input, const FormatSettings& settings,
                                    const Options& defaults = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    runBatch(in, out, defaults, settings);
    std::vector<nlohmann::json> lines;
    std::istringstream written(out.str());
    for (std::string line; std::getline(written, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(CliBatch, EveryLineGetsOneAnswerAndBadLinesDoNotEndTheRun) {
    const FormatSettings& settings = test_support::kDollar;
    const auto lines = answers(
        "{\"solve\":\"payment\",\"amount\":100000,\"rate\":6,\"years\":30}\n"
        "not json\n"
        "\n"
        "{\"solve\":\"payment\",\"json\":true}\n"
        "{\"solve\":\"payment\",\"rate\":[6]}\n"
        "{\"solve\":\"payment\",\"schedule\":\"yearly\",\"amount\":\"1000\",\"rate\":\"12\","
        "\"years\":\"1\"}\n"
        "{\"solve\":\"payment\",\"amount\":\"1000\",\"rate\":\"12\",\"years\":\"1\","
        "\"schedule\":false,\"start\":null}\n",
        settings);
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[0]["payment"], "$599.55");
    EXPECT_EQ(lines[0]["values"]["payment"], 599.55);
    EXPECT_EQ(lines[1], (nlohmann::json{{"line", 2}, {"error", "not a JSON object"}}));
    EXPECT_EQ(lines[2], (nlohmann::json{{"line", 3}, {"error", "not a JSON object"}}));
    EXPECT_EQ(lines[3], (nlohmann::json{{"line", 4}, {"error", "unknown key 'json'"}}));
    EXPECT_EQ(lines[4], (nlohmann::json{{"line", 5}, {"error", "bad value for 'rate'"}}));
    ASSERT_EQ(lines[5]["schedule"].size(), 1U);
    EXPECT_EQ(lines[5]["schedule"][0]["lastPayment"], 12);
    EXPECT_FALSE(lines[6].contains("schedule"));
}

TEST(CliBatch, NumbersAreReadInTheUsersFormatAndDefaultsApply) {
    const FormatSettings& euro = test_support::kGermany;
    Options defaults;
    defaults.period = Period::Weekly;
    const auto lines = answers(
        "{\"solve\":\"payment\",\"amount\":100000,\"rate\":6.5,\"years\":30}\n"
        "{\"solve\":\"payment\",\"amount\":100000,\"rate\":6.5,\"period\":\"monthly\"}\n",
        euro, defaults);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["rate"], "6,50%");
    EXPECT_EQ(lines[0]["values"]["rate"], 6.5);
    EXPECT_EQ(lines[1]["payment"], "632,07 €");
    EXPECT_NE(lines[0]["payment"], lines[1]["payment"]);
}

TEST(CliBatch, ExtraPaymentKeysAreTheOptionsInCamelCase) {
    const FormatSettings& settings = test_support::kGermany;
    const Options defaults = parseOptions({"--batch", "--lump", "1=999"});
    const std::string loan =
        R"("solve":"payment","amount":100000,"rate":6,"years":30,"schedule":true,)";
    const auto lines = answers(
        "{" + loan + R"("extra":50.5,"extraFrom":2,"yearlyExtra":"1.000","yearlyAt":12,)" +
            R"("lump":["24=5000,25","2030-01-01=1"],"lowerPayment":true,"start":"2027-01-31"})" +
            "\n{" + loan + R"("lump":null,"lowerPayment":false})" + "\n{" + loan +
            R"("lump":"24=5000"})" + "\n{" + loan + R"("lowerPayment":"yes"})" + "\n{" + loan +
            R"("extra":false})" + "\n" +
            R"({"solve":"payment","amount":100000,"rate":6,"extra":100})" + "\n{" + loan +
            R"("extra":"-5"})" + "\n{" + loan + R"("lump":["2030-01-01=1"]})" + "\n",
        settings, defaults);
    ASSERT_EQ(lines.size(), 8U);
    const nlohmann::json& extras = lines[0]["extras"];
    EXPECT_EQ(extras["everyPayment"], 50.5);  // a JSON number in the user's format
    EXPECT_EQ(extras["everyPaymentFrom"], 2);
    EXPECT_EQ(extras["everyYear"], 1000.0);
    EXPECT_EQ(extras["everyYearAt"], 12);
    // A line's lump sums replace the command line's.
    EXPECT_EQ(
        extras["lumpSums"],
        nlohmann::json::parse(R"([{"at":24,"amount":5000.25},{"at":"2030-01-01","amount":1.0}])"));
    EXPECT_EQ(extras["effect"], "lower-payment");
    EXPECT_TRUE(lines[0]["savings"].is_object());
    // null lump sums are none, and false is as if not given: no extras are left.
    EXPECT_FALSE(lines[1].contains("extras"));
    EXPECT_EQ(lines[1]["schedule"][0].size(), 5U);  // number, payment, interest, principal, balance
    EXPECT_EQ(lines[2], (nlohmann::json{{"line", 3}, {"error", "bad value for 'lump'"}}));
    EXPECT_EQ(lines[3], (nlohmann::json{{"line", 4}, {"error", "bad value for 'lowerPayment'"}}));
    EXPECT_EQ(lines[4], (nlohmann::json{{"line", 5}, {"error", "bad value for 'extra'"}}));
    // The command line's lump sum needs the schedule too.
    EXPECT_EQ(lines[5], (nlohmann::json{{"line", 6}, {"error", "'lump' needs 'schedule'"}}));
    EXPECT_EQ(lines[6], (nlohmann::json{{"line", 7},
                                        {"error", "extra: Extra payments cannot be negative."}}));
    EXPECT_EQ(lines[7], (nlohmann::json{{"line", 8},
                                        {"error",
                                         "a lump sum at a date needs the first payment's "
                                         "date (--start)"}}));
}

TEST(CliBatch, RateChangeAndFeeKeysAreTheOptionsInCamelCase) {
    const FormatSettings& settings = test_support::kGermany;
    const Options defaults = parseOptions({"--batch", "--rate-change", "2=9"});
    const std::string loan =
        R"("solve":"payment","amount":100000,"rate":6,"years":30,"schedule":true,)";
    const auto lines = answers(
        "{" + loan + R"("rateChange":["3=5,5"],"keepPayment":true,"fee":500,"paymentFee":"2,50"})" +
            "\n{" + loan + R"("keepPayment":false})" + "\n{" + loan + R"("rateChange":"3=7"})" +
            "\n{" + loan + R"("keepPayment":"yes"})" + "\n" +
            R"({"solve":"payment","amount":100000,"rate":6,"rateChange":["3=7"]})" + "\n{" + loan +
            R"("rateChange":["3=7.5"]})" + "\n",
        settings, defaults);
    ASSERT_EQ(lines.size(), 6U);
    // A line's rate changes replace the command line's; the rate is read in the user's format.
    const nlohmann::json& changed = lines[0]["rateChanges"];
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0]["at"], 3);
    EXPECT_EQ(changed[0]["rate"], 5.5);
    EXPECT_EQ(changed[0]["tookEffect"], true);
    EXPECT_EQ(changed[0]["fromPayment"], 3);
    EXPECT_TRUE(changed[0]["payment"].is_null());  // kept
    EXPECT_TRUE(lines[0]["apr"].is_number());
    EXPECT_TRUE(lines[0]["totalCost"].is_number());
    // Without the key the command line's change stands, and its payment is recomputed.
    EXPECT_EQ(lines[1]["rateChanges"][0]["at"], 2);
    EXPECT_TRUE(lines[1]["rateChanges"][0]["payment"].is_number());
    EXPECT_FALSE(lines[1].contains("apr"));
    EXPECT_EQ(lines[2], (nlohmann::json{{"line", 3}, {"error", "bad value for 'rateChange'"}}));
    EXPECT_EQ(lines[3], (nlohmann::json{{"line", 4}, {"error", "bad value for 'keepPayment'"}}));
    EXPECT_EQ(lines[4], (nlohmann::json{{"line", 5}, {"error", "'rateChange' needs 'schedule'"}}));
    // A fault is named by the key and the change's place in the line's list.
    EXPECT_TRUE(lines[5]["error"].get<std::string>().starts_with("rateChange 1: ")) << lines[5];

    // A fee alone asks for no schedule, yet gives the cost.
    const auto fee =
        answers(R"({"solve":"payment","amount":100000,"rate":6,"years":30,"fee":500.5})", settings);
    ASSERT_EQ(fee.size(), 1U);
    EXPECT_FALSE(fee[0].contains("schedule"));
    EXPECT_FALSE(fee[0].contains("rateChanges"));
    EXPECT_TRUE(fee[0]["apr"].is_number());
    // The schedule pays 215,838.45 in all (359 x 599.55 and a last 600.00), and the fee.
    EXPECT_EQ(fee[0]["totalCost"], 216338.95);
}

}  // namespace
}  // namespace plimsa::cli
