/*
 * Checks spunText, which moves the number in a field's text one step up or down and returns the
 * text to show. A step refused at a bound still returns the number, formatted for its field, while
 * an empty text returns no value at all. Text that cannot be converted raises EConvertError, and
 * convertErrorOf hands its message back for comparison.
 */
#include "calc/spinner.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/errors.h"
#include "tests/support/calc_cases.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

const FormatSettings& kSettings = test_support::kDollar;

TEST(Spinner, StepsWithinItsBoundsAndReDisplays) {
    struct Row {
        const char* name;
        Field field;
        SpinDirection direction;
        const char* text;
        const char* expected;
    };
    constexpr auto Up = SpinDirection::Up;
    constexpr auto Down = SpinDirection::Down;
    // The steps are 1 for rate and years, 10 for payment and 1000 for amount. The bound is tested
    // on the number before the step, so a step may land past it: payment 9999999.99 is below
    // 10000000 and goes to 10000009.99. Years 1.2E2 loses its E and reads as 1.22, which steps to
    // 2.22 and shows as 2.
    const Row rows[] = {
        {"rate 1.5 down", Field::Rate, Down, "1.5", "0.50%"},
        {"rate 1 down is blocked by the strict test", Field::Rate, Down, "1", "1.00%"},
        {"rate just above 1 steps down", Field::Rate, Down, "1.01%", "0.01%"},
        {"rate 98.5 up", Field::Rate, Up, "98.5", "99.50%"},
        {"rate 99 up is blocked", Field::Rate, Up, "99", "99.00%"},
        {"years 2 down", Field::Years, Down, "2", "1"},
        {"years 1 down stays", Field::Years, Down, "1", "1"},
        {"years 99 up", Field::Years, Up, "99", "100"},
        {"years 100 up stays", Field::Years, Up, "100", "100"},
        {"years 99.5 up shows 101", Field::Years, Up, "99.5", "101"},
        {"years exponent text drops its E", Field::Years, Up, "1.2E2", "2"},
        {"payment 10 down", Field::Payment, Down, "10", "$0.00"},
        {"payment 9.99 down is blocked", Field::Payment, Down, "9.99", "$9.99"},
        {"payment just under the top goes up", Field::Payment, Up, "9999999.99", "$10,000,009.99"},
        {"payment 10000000 up is blocked", Field::Payment, Up, "10000000", "$10,000,000.00"},
        {"amount 1100 down", Field::Amount, Down, "1100", "$100.00"},
        {"amount 1099 down is blocked", Field::Amount, Down, "1099", "$1,099.00"},
        {"amount 99999999 up", Field::Amount, Up, "99999999", "$100,000,999.00"},
        {"amount 200000000 up is blocked", Field::Amount, Up, "200000000", "$200,000,000.00"},
        {"amount 200000000 down", Field::Amount, Down, "$200,000,000.00", "$199,999,000.00"},
        {"a currency text reads stripped", Field::Amount, Up, "$1,000.00", "$2,000.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(spunText(row.field, row.direction, row.text, kSettings), row.expected);
    }
}

TEST(Spinner, AnEmptyFieldStaysEmpty) {
    for (const Field field : {Field::Amount, Field::Rate, Field::Payment, Field::Years}) {
        EXPECT_FALSE(spunText(field, SpinDirection::Up, "", kSettings).has_value());
    }
}

TEST(Spinner, ATextThatIsNoNumberRaisesWithTheStrippedText) {
    using test_support::convertErrorOf;
    // The letters go before the conversion, so abc leaves nothing between the quotes, while $1.2.3
    // loses its sign and keeps both points.
    EXPECT_EQ(convertErrorOf([] { spunText(Field::Rate, SpinDirection::Up, "abc", kSettings); }),
              "'' is not a valid floating point value");
    EXPECT_EQ(
        convertErrorOf([] { spunText(Field::Amount, SpinDirection::Down, "$1.2.3", kSettings); }),
        "'1.2.3' is not a valid floating point value");
}

}  // namespace
}  // namespace plimsa
