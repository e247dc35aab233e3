/*
 * Finds the rate per period at which the present value, the level payments and the future value
 * balance. InterestRate reduces them to a first flow, a last flow and a payment in between, brings
 * their signs into one form, then iterates until stepissmall accepts the step. Input without a
 * usable sign pattern and a search that does not settle both end in EInvalidArgument.
 */
#include "calc/interest_rate.h"

#include <utility>

#include "calc/errors.h"

namespace plimsa {

namespace {
constexpr int kMaxPasses = 15;
}  // namespace

bool stepissmall(Extended step, Extended estimate) {
    constexpr double kRelative = 1e-12;
    constexpr double kAbsolute = 1e-15;
    // The absolute part matters when the estimate is zero: the relative part alone would then ask
    // for a step below zero.
    return abs(step) < abs(estimate) * kRelative + kAbsolute;
}

void raiseinvalidargument(const std::string& text) {
    throw EInvalidArgument(text);
}

Extended InterestRate(std::int32_t count, Extended payment, Extended presentValue,
                      Extended futureValue, PaymentTiming timing) {
    if (count < 1) {
        raiseinvalidargument("InterestRate1");
    }

    // The first flow c0, the last flow cK and the level payment m in between.
    Checked c0;
    Checked cK;
    Checked m = payment;
    // With a count of 3 and payments at the end, they fall at times 1, 2 and 3, and the last joins
    // the future value. At the start they fall at 0, 1 and 2, and the first joins the present
    // value.
    if (timing == PaymentTiming::EndOfPeriod) {
        c0 = presentValue;
        cK = Checked(futureValue) + payment;
    } else {
        c0 = Checked(presentValue) + payment;
        cK = futureValue;
    }
    const bool swapped = c0 * Checked(payment) > 0;
    if (swapped) {
        std::swap(c0, cK);
    }
    // Flipping all three signs leaves the solution unchanged and makes c0 negative, which the
    // logarithm of z / (-c0) below relies on.
    if (c0 > 0) {
        c0 = -c0;
        m = -m;
        cK = -cK;
    }
    if (isNan(c0) || isNan(cK) || c0 == 0 || cK < 0) {
        raiseinvalidargument("InterestRate2");
    }

    // Newton's method on t = ln x, where x = 1 / (1 + rate) unless the flows were swapped.
    const Checked k = count;
    const Checked kLessOne = count - 1;
    Checked t = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const Checked u = exp(k * t);
        if (u + 1 == u) {
            Checked y = -m / c0;
            if (swapped) {
                const Checked l = lnXPlus1(y);
                y = exp(-l) - 1;
            }
            return y.value();
        }
        const Checked v = exp(t);
        const Checked w = v - 1;
        Checked s;  // the sum of x^j for j = 1 .. count - 1
        Checked d;  // its derivative in t
        if (w == 0) {
            s = k;
            d = ((s - 1) * s) / 2;
        } else {
            s = ((exp(kLessOne * t) - 1) * v) / w;
            d = ((k * u - v) - s * v) / w;
        }
        const Checked z = (m * s) + (cK * u);
        // The step is the logarithm of z / (-c0), zero at the solution, divided by its derivative
        // in t.
        const Checked h = ln(z / (-c0)) / (((m * d) + ((k * cK) * u)) / z);
        t = t - h;
        if (stepissmall(h.value(), t.value())) {
            if (!swapped) {
                t = -t;
            }
            return (exp(t) - 1).value();
        }
    }
    raiseinvalidargument("InterestRate3");
}

}  // namespace plimsa
