#include "calc/extended.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "calc/errors.h"

namespace plimsa {
namespace {

// The error class a step raised, or "none" with its value.
std::string outcome(const std::function<Checked()>& step) {
    try {
        const Checked result = step();
        return "none: " + std::to_string(static_cast<double>(result.value()));
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EOverflow&) {
        return "EOverflow";
    }
}

// The errors come from the results, not from the math library's flags alone: MinGW-w64's expl
// overflows to infinity, its logl and powl return infinities and NaNs, all without raising a
// flag, where glibc's raise them. Underflow is no error.
TEST(ExtendedErrors, LibraryCallsGiveTheSameErrorsWhateverTheMathLibrary) {
    // Operands from a volatile, so that no call is folded at compile time.
    volatile Extended one = 1;
    const Extended v = one;
    struct Row {
        const char* name;
        std::function<Checked()> step;
        std::string expected;
    };
    const Row rows[] = {
        {"exp overflows", [v] { return exp(Checked(100000 * v)); }, "EOverflow"},
        {"exp underflows to zero", [v] { return exp(Checked(-100000 * v)); }, "none: 0.000000"},
        {"ln of zero", [v] { return ln(Checked(0 * v)); }, "EZeroDivide"},
        {"ln of a negative", [v] { return ln(Checked(-v)); }, "EInvalidOp"},
        {"ln(1 + x) at x = -1", [v] { return lnXPlus1(Checked(-v)); }, "EZeroDivide"},
        {"ln(1 + x) below -1", [v] { return lnXPlus1(Checked(-2 * v)); }, "EInvalidOp"},
        {"power overflows", [v] { return power(Checked(10 * v), Checked(5000 * v)); }, "EOverflow"},
        {"power of a negative to a fraction",
         [v] { return power(Checked(-8 * v), Checked(0.5L * v)); }, "EInvalidOp"},
        {"zero to a negative power", [v] { return power(Checked(0 * v), Checked(-v)); },
         "EZeroDivide"},
        {"power underflows to zero", [v] { return power(Checked(10 * v), Checked(-5000 * v)); },
         "none: 0.000000"},
        {"multiplication overflows",
         [v] { return Checked(0x1p16000L * v) * Checked(0x1p16000L * v); }, "EOverflow"},
        {"infinity minus infinity",
         [v] {
             const Checked inf(std::numeric_limits<Extended>::infinity() * v);
             return inf - inf;
         },
         "EInvalidOp"},
        {"store beyond the largest double",
         [v] { return Checked(toStoredDouble(Checked(1e400L * v))); }, "EOverflow"},
        {"store below the smallest double",
         [v] { return Checked(toStoredDouble(Checked(1e-400L * v))); }, "none: 0.000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(outcome(row.step), row.expected);
    }
}

}  // namespace
}  // namespace plimsa
