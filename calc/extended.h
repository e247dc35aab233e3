#pragma once

// Extended-precision arithmetic whose errors are the program's arithmetic errors: invalid
// operation, division by zero and overflow are errors; underflow and inexact results are not.
//
// Every formula of the engine is written with `Checked`, one operation at a time, so that each
// intermediate value is rounded to the 64-bit significand and checked the moment it is formed.
// The checks look at the result (an infinity from finite operands is an overflow, a NaN from
// non-NaN operands an invalid operation, a zero divisor is known before dividing) because a math
// library need not raise the flags; the FPU flags are tested as well around every library call
// and every store to double.

#include <cmath>
#include <limits>

namespace plimsa {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Plimsa computes in 80-bit extended precision: long double must have a 64-bit "
              "significand (x86 with g++, clang or MinGW-w64; MSVC is not supported)");

namespace detail {
[[noreturn]] void raiseInvalidOp();
[[noreturn]] void raiseZeroDivide();
[[noreturn]] void raiseOverflow();

// An infinity from finite operands is an overflow, a NaN from non-NaN operands an invalid
// operation.
inline Extended checked(Extended result, Extended a, Extended b) {
    if (std::isfinite(result)) [[likely]] {
        return result;
    }
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) {
        raiseInvalidOp();
    }
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        raiseOverflow();
    }
    return result;
}
}  // namespace detail

class Checked {
  public:
    constexpr Checked() : value_(0) {}
    // Implicit on purpose: the formulas mix checked values with plain numbers and constants.
    constexpr Checked(Extended value) : value_(value) {}
    constexpr Checked(double value) : value_(value) {}
    constexpr Checked(int value) : value_(value) {}

    constexpr Extended value() const { return value_; }

    friend Checked operator+(Checked a, Checked b) {
        return detail::checked(a.value_ + b.value_, a.value_, b.value_);
    }
    friend Checked operator-(Checked a, Checked b) {
        return detail::checked(a.value_ - b.value_, a.value_, b.value_);
    }
    friend Checked operator*(Checked a, Checked b) {
        return detail::checked(a.value_ * b.value_, a.value_, b.value_);
    }
    friend Checked operator/(Checked a, Checked b) {
        if (b.value_ == 0) {
            // 0 / 0 is invalid; a finite value over zero is a division by zero.
            if (a.value_ == 0 || std::isnan(a.value_)) {
                detail::raiseInvalidOp();
            }
            if (std::isfinite(a.value_)) {
                detail::raiseZeroDivide();
            }
        }
        return detail::checked(a.value_ / b.value_, a.value_, b.value_);
    }
    friend constexpr Checked operator-(Checked a) { return Checked(-a.value_); }

    friend constexpr bool operator==(Checked a, Checked b) { return a.value_ == b.value_; }
    friend constexpr bool operator<(Checked a, Checked b) { return a.value_ < b.value_; }
    friend constexpr bool operator>(Checked a, Checked b) { return a.value_ > b.value_; }
    friend constexpr bool operator<=(Checked a, Checked b) { return a.value_ <= b.value_; }
    friend constexpr bool operator>=(Checked a, Checked b) { return a.value_ >= b.value_; }

  private:
    Extended value_;
};

// x rounded to the nearest whole number, halves to even, as std::llrint in the default rounding
// mode. On x86 the FPU's own store does it in place: the library call, which cannot be inlined
// where the rounding mode is honoured, was a third of the schedule's time per row.
inline long long nearestInteger(Extended x) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    long long result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
#else
    return std::llrint(x);
#endif
}

Checked exp(Checked x);
Checked ln(Checked x);
// ln(1 + x), accurate for small x.
Checked lnXPlus1(Checked x);
// base raised to a real power.
Checked power(Checked base, Checked exponent);
Checked abs(Checked x);
bool isNan(Checked x);

// Rounds to a 64-bit double, as every named value of the engine is stored.
double toStoredDouble(Checked x);

}  // namespace plimsa
