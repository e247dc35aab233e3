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

}  // namespace
}  // namespace plimsa::cli
