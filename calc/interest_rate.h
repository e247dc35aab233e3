#pragma once

// The interest-rate solver: Newton's method on a logarithmic form of the annuity equation.

#include <cstdint>
#include <string>

#include "calc/extended.h"

namespace plimsa {

enum class PaymentTiming { EndOfPeriod, StartOfPeriod };

// The rate per period (a fraction) at which `count` level payments `payment`, the present value
// and the future value balance. Amounts are signed cash flows: received positive, paid negative.
// Raises EInvalidArgument "InterestRate1" for a count below 1, "InterestRate2" for flows that
// cannot balance, "InterestRate3" when 15 passes do not converge; arithmetic errors pass through.
Extended InterestRate(std::int32_t count, Extended payment, Extended presentValue,
                      Extended futureValue, PaymentTiming timing);

// The convergence test: |step| < |estimate| x 1e-12 + 1e-15.
bool stepissmall(Extended step, Extended estimate);

[[noreturn]] void raiseinvalidargument(const std::string& text);

}  // namespace plimsa
