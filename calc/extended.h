#pragma once

// Extended-precision arithmetic with the platform's error model: invalid operation, division
// by zero and overflow are errors; underflow and inexact results are not.
//
// Every formula of the engine is written with `Ext`, one operation at a time, so that each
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

class Ext {
  public:
    constexpr Ext() : value_(0) {}
    constexpr Ext(Extended value) : value_(value) {}  // NOLINT: implicit by design
    constexpr Ext(double value) : value_(value) {}    // NOLINT
    constexpr Ext(int value) : value_(value) {}       // NOLINT

    constexpr Extended value() const { return value_; }

    friend Ext operator+(Ext a, Ext b) {
        return detail::checked(a.value_ + b.value_, a.value_, b.value_);
    }
    friend Ext operator-(Ext a, Ext b) {
        return detail::checked(a.value_ - b.value_, a.value_, b.value_);
    }
    friend Ext operator*(Ext a, Ext b) {
        return detail::checked(a.value_ * b.value_, a.value_, b.value_);
    }
    friend Ext operator/(Ext a, Ext b) {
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
    friend constexpr Ext operator-(Ext a) { return Ext(-a.value_); }

    friend constexpr bool operator==(Ext a, Ext b) { return a.value_ == b.value_; }
    friend constexpr bool operator<(Ext a, Ext b) { return a.value_ < b.value_; }
    friend constexpr bool operator>(Ext a, Ext b) { return a.value_ > b.value_; }
    friend constexpr bool operator<=(Ext a, Ext b) { return a.value_ <= b.value_; }
    friend constexpr bool operator>=(Ext a, Ext b) { return a.value_ >= b.value_; }

  private:
    Extended value_;
};

Ext exp(Ext x);
Ext ln(Ext x);
// ln(1 + x), accurate for small x.
Ext lnXPlus1(Ext x);
// base raised to a real power.
Ext power(Ext base, Ext exponent);
Ext abs(Ext x);
bool isNan(Ext x);

// Rounds to a 64-bit double, as every named value of the engine is stored.
double store(Ext x);

}  // namespace plimsa
