#pragma once

// The annuity formula the Calculate command computes a payment with, shared with the payment
// schedule, which recomputes the payment when extra payments are to lower it.

#include "calc/extended.h"

namespace plimsa {

// q = (1 + i)^-count, for the periodic rate i and the number of payments, both as stored.
inline Checked presentValueFactor(double periodicRate, double count) {
    return power(Checked(1) + periodicRate, -Checked(count));
}

// The payment per period that repays `amount` with interest at the periodic rate i over the
// payments that gave q: amount x i / (1 - q).
inline Checked annuityPayment(double amount, double periodicRate, Checked q) {
    return (Checked(amount) * periodicRate) / (Checked(1) - q);
}

}  // namespace plimsa
