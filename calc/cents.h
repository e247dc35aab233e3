#pragma once

#include <cstdint>

namespace plimsa {

// Money in whole cents: the payment schedule and the entries beyond the calculator's four work
// in these, so that sums are exact.
using Cents = std::int64_t;

}  // namespace plimsa
