// A rate as typed, written back: the shortest decimal that reads back as the same double, never
// an exponent or a group separator, the region's decimal separator where a user reads it.

#include "calc/rate_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

TEST(RateText, ARateIsWrittenTheShortestWayThatReadsBackTheSame) {
    const struct {
        double percent;
        const char* text;
    } cases[] = {
        {7.5, "7.5"},
        {7, "7"},
        {6.1, "6.1"},
        {7.125, "7.125"},
        {0.00001, "0.00001"},
        {99.99, "99.99"},
        {1.0 / 3, "0.3333333333333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainRateText(c.percent), c.text);
        EXPECT_EQ(std::stod(plainRateText(c.percent)), c.percent);
    }
    EXPECT_EQ(rateText(7.5, test_support::kGermany), "7,5%");
    EXPECT_EQ(rateText(1234.5, test_support::kUnitedStates), "1234.5%");  // never grouped
}

}  // namespace
}  // namespace plimsa
