// Filling in a message's placeholders, as plimsa-calc does for its errors.

#include <gtest/gtest.h>

#include "calc/messages.h"

namespace plimsa {
namespace {

TEST(Messages, PlaceholdersAreFilledOnceInTheirNumbersOrder) {
    struct Case {
        const char* name;
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    };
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

}  // namespace
}  // namespace plimsa
