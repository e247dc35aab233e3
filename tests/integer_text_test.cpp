// Whole numbers as text: textToInt and intToText, used for the stored window position.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "calc/errors.h"
#include "calc/integer_text.h"

namespace plimsa {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct IntCase {
    const char* text;
    std::int32_t value;
};

TEST(IntegerTextToInt, AcceptsDecimalAndHexadecimalForms) {
    const IntCase cases[] = {
        {"419", 419},
        {" -8", -8},
        {"   +7", 7},
        {"0", 0},
        {"-0", 0},
        {"000123", 123},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"+2147483647", kMax},
        {"00000000002147483647", kMax},
        // Every hexadecimal marker, either letter case in the digits.
        {"$1A", 26},
        {"$1a", 26},
        {"x1A", 26},
        {"X1a", 26},
        {"0x1A", 26},
        {"0X1a", 26},
        {"-$1A", -26},
        {"+0x10", 16},
        {" x0", 0},
        // Eight significant digits read as a 32-bit pattern, the sign applied afterwards.
        {"$FFFFFFFF", -1},
        {"$80000000", kMin},
        {"$7FFFFFFF", kMax},
        {"-$FFFFFFFF", 1},
        {"-$1", -1},
        {"-$80000000", kMin},
        // Leading zeros are not significant.
        {"$000000001", 1},
        {"0x00000000FFFFFFFF", -1},
        // A hexadecimal text is decimal too where "0" is not followed by a marker.
        {"09", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToInt(c.text), c.value);
    }
}

TEST(IntegerTextToInt, RejectsEverythingElseWithTheTextInTheMessage) {
    const char* const texts[] = {
        // Empty, blanks, a sign alone, trailing characters.
        "",
        " ",
        "+",
        "-",
        "12 ",
        "12\t",
        "\t12",
        "- 8",
        "+-8",
        "--8",
        "12a",
        "1.5",
        "1E3",
        "1,000",
        "abc",
        // Out of range.
        "2147483648",
        "-2147483649",
        "4294967295",
        "99999999999",
        "-99999999999",
        // Hexadecimal markers without digits, bad digits, more than eight significant digits.
        "$",
        "x",
        "X",
        "0x",
        "0X",
        "-$",
        "$G",
        "0xg",
        "$ 1",
        "$1 ",
        "$-1",
        "$$1",
        "0x0x1",
        "$123456789",
        "$100000000",
        "-0x100000000",
        "1A",
        "x1.0",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        try {
            const std::int32_t value = textToInt(text);
            ADD_FAILURE() << "read as " << value;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(IntegerTextIntToText, DecimalDigitsWithMinusOnly) {
    const IntCase cases[] = {
        {"0", 0},     {"419", 419},         {"-8", -8},
        {"100", 100}, {"2147483647", kMax}, {"-2147483648", kMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(intToText(c.value), c.text);
        EXPECT_EQ(textToInt(intToText(c.value)), c.value);
    }
}

}  // namespace
}  // namespace plimsa
