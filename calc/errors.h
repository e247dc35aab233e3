#pragma once

// The program's error classes. Each carries the text that the default error box shows; the
// event boundary in the window (and plimsa-calc) turns any of them into that box.

#include <stdexcept>
#include <string>

namespace plimsa {

class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number, or not an integer.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// Arithmetic errors of the extended-precision engine.
class EMathError : public Exception {
  public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// The interest-rate solver's own error ("InterestRate1" .. "InterestRate3").
class EInvalidArgument : public EMathError {
  public:
    using EMathError::EMathError;
};

}  // namespace plimsa
