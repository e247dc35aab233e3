#include "calc/extended.h"

#include <cfenv>
#include <cmath>

#include "calc/errors.h"

namespace plimsa {

namespace detail {
void raiseInvalidOp() {
    throw EInvalidOp();
}
void raiseZeroDivide() {
    throw EZeroDivide();
}
void raiseOverflow() {
    throw EOverflow();
}
}  // namespace detail

namespace {

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

[[noreturn]] void raiseFor(int flags) {
    std::feclearexcept(kErrorFlags);
    // The FPU reports an invalid operation before a division by zero before an overflow.
    if ((flags & FE_INVALID) != 0) {
        detail::raiseInvalidOp();
    }
    if ((flags & FE_DIVBYZERO) != 0) {
        detail::raiseZeroDivide();
    }
    detail::raiseOverflow();
}

// Runs a library call with the error flags tested around it. Clearing the flags is slow on x87,
// so they are cleared only when something left them set.
template <typename Call>
Extended flagged(Call call) {
    if (std::fetestexcept(kErrorFlags) != 0) {
        std::feclearexcept(kErrorFlags);
    }
    const Extended result = call();
    const int raised = std::fetestexcept(kErrorFlags);
    if (raised != 0) {
        raiseFor(raised);
    }
    return result;
}

template <typename Call>
Checked checkedCall(Call call, Extended a, Extended b) {
    return detail::checked(flagged(call), a, b);
}

}  // namespace

Checked exp(Checked x) {
    const Extended v = x.value();
    return checkedCall([v] { return std::exp(v); }, v, 0);
}

Checked ln(Checked x) {
    const Extended v = x.value();
    if (v < 0) {
        detail::raiseInvalidOp();
    }
    if (v == 0) {
        detail::raiseZeroDivide();
    }
    return checkedCall([v] { return std::log(v); }, v, 0);
}

Checked lnXPlus1(Checked x) {
    const Extended v = x.value();
    if (v < -1) {
        detail::raiseInvalidOp();
    }
    if (v == -1) {
        detail::raiseZeroDivide();
    }
    return checkedCall([v] { return std::log1p(v); }, v, 0);
}

Checked power(Checked base, Checked exponent) {
    const Extended b = base.value();
    const Extended e = exponent.value();
    if (b == 0 && e < 0) {
        detail::raiseZeroDivide();
    }
    return checkedCall([b, e] { return std::pow(b, e); }, b, e);
}

Checked abs(Checked x) {
    return Checked(std::fabs(x.value()));
}

bool isNan(Checked x) {
    return std::isnan(x.value());
}

double toStoredDouble(Checked x) {
    const Extended v = x.value();
    // Half an ulp above the largest double: from here on the value rounds to infinity.
    constexpr Extended kOverflowEdge = (2.0L - 0x1p-53L) * 0x1p1023L;
    if (std::isfinite(v) && std::fabs(v) >= kOverflowEdge) {
        detail::raiseOverflow();
    }
    return static_cast<double>(
        flagged([v] { return static_cast<Extended>(static_cast<double>(v)); }));
}

}  // namespace plimsa
