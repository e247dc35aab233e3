// Filling in a message's placeholders, as plimsa-calc does for its errors, and a counted
// message's English forms with its count grouped.

#include <gtest/gtest.h>

#include "calc/messages.h"
#include "tests/support/format_settings.h"

namespace plimsa {
namespace {

// Both tests run tables of message texts through the fillers: withArguments puts each argument at
// its number, and withCount takes the count as %1 and also settles the "(s)" endings. Neither
// needs any setup beyond its table.
TEST(Messages, PlaceholdersAreFilledOnceInTheirNumbersOrder) {
    struct Case {
        const char* name;
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    };
    // The text is filled in one pass: with "%2" and "x" as arguments, filling again would turn
    // "'%2' and x" into "'x' and x". Numbers start at 1, so "%0" stays as it is.
    const Case cases[] = {
        {"two in the text's order",
         "unknown value '%1' for %2",
         {"daily", "--period"},
         "unknown value 'daily' for --period"},
        {"two against the text's order", "%2 after %1", {"a", "b"}, "b after a"},
        {"an argument holding a placeholder is not filled again",
         "'%1' and %2",
         {"%2", "x"},
         "'%2' and x"},
        {"a placeholder without an argument stays", "%1 and %2", {"a"}, "a and %2"},
        {"a percent sign that is no placeholder", "less than 100%", {"a"}, "less than 100%"},
        {"a percent sign before a 0", "%0 and %1", {"a"}, "%0 and a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withArguments(Message{"Plimsa", c.text}, c.arguments), c.filled);
    }
}

TEST(Messages, ACountedMessageIsSingularForOneAndGroupsItsCount) {
    struct Case {
        const char* text;
        int count;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    };
    // The count takes %1, so the listed arguments start at %2. Only 1 is singular; 0 is plural.
    // Each "(s)" is replaced, even one before the count, while other parentheses such as "(each
    // %3)" stay.
    const Case cases[] = {
        {"%1 payment(s)", 1, {}, "1 payment"},
        {"%1 payment(s)", 0, {}, "0 payments"},
        {"%1 payment(s)", 2, {}, "2 payments"},
        {"%1 payment(s)", 1234567, {}, "1.234.567 payments"},
        {"%1 year(s) of %2 (each %3)", 1, {"$5", "x"}, "1 year of $5 (each x)"},
        {"(s)%1 week(s)", 3, {}, "s3 weeks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filled);
        EXPECT_EQ(
            withCount(Message{"Plimsa", c.text}, c.count, test_support::kGermany, c.arguments),
            c.filled);
    }
}

}  // namespace
}  // namespace plimsa
