// The text of the default error box: a "." is appended unless the message is empty or ends in
// "." or a character that sorts before it.

#include <gtest/gtest.h>

#include "calc/error_text.h"

namespace plimsa {
namespace {

struct ErrorTextCase {
    const char* message;
    const char* text;
};

TEST(ErrorTextDefault, AppendsAFullStopUnlessTheLastCharacterSortsAtOrBeforeIt) {
    const ErrorTextCase cases[] = {
        {"", ""},
        {"InterestRate1", "InterestRate1."},
        {"Floating point overflow", "Floating point overflow."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Invalid data type for 'Rate'", "Invalid data type for 'Rate'"},
        {"Done.", "Done."},
        {".", "."},
        {"Stop!", "Stop!"},
        {"List,", "List,"},
        {"Dash-", "Dash-"},
        {"(a)", "(a)"},
        {"Space ", "Space "},
        {"Line\r", "Line\r"},
        {"Tab\t", "Tab\t"},
        {"50%", "50%"},
        {"Quote\"", "Quote\""},
        // The characters just after ".".
        {"Path/", "Path/."},
        {"Count 0", "Count 0."},
        {"Ratio:", "Ratio:."},
        {"Why?", "Why?."},
        {"Tilde~", "Tilde~."},
        // A character of more than one byte sorts after ".".
        {"Preis 10 €", "Preis 10 €."},
        {"café", "café."},
        {"Größe ¡", "Größe ¡."},
        {"ok …", "ok …."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(defaultErrorText(c.message), c.text);
    }
}

}  // namespace
}  // namespace plimsa
