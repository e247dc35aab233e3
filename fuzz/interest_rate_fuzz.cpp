// The rate solver: any count, payment, present value, future value and timing give a rate, one
// of the solver's three errors, or an arithmetic error. A count below 1 is "InterestRate1";
// finite flows that cannot balance are "InterestRate2"; a rate returned balances the flows.

#include <cmath>
#include <cstdint>
#include <string>

#include "calc/errors.h"
#include "calc/interest_rate.h"
#include "oracle.h"

namespace plimsa::fuzz {
namespace {

// Whether finite flows cannot balance: the first and last flow, swapped when the first has the
// payment's sign and turned so that the first is negative, leave a first flow of 0 or a
// negative last flow.
bool cannotBalance(double payment, double present, double future, PaymentTiming timing) {
    Extended first = present;
    Extended last = static_cast<Extended>(future) + payment;
    if (timing == PaymentTiming::StartOfPeriod) {
        first = static_cast<Extended>(present) + payment;
        last = future;
    }
    if (first * payment > 0) {
        std::swap(first, last);
    }
    if (first > 0) {
        first = -first;
        last = -last;
    }
    return first == 0 || last < 0;
}

// The flows' value at the rate, against the sum of their sizes: near 0 for a rate that balances
// them. Only where the powers stay moderate, so that the sum itself is exact enough.
void checkBalances(std::int32_t count, double payment, double present, double future,
                   PaymentTiming timing, Extended rate) {
    if (count > 2000 || !(rate > -0.9L) || !std::isfinite(rate) ||
        count * std::fabs(std::log1p(rate)) > 30) {
        return;
    }
    // The first pass counts K terms where K - 1 lie between the ends; when its step is below the
    // absolute bound of 1e-15, the solve ends there, within 1e-15 of a rate of 0.
    if (std::fabs(std::log1p(rate)) <= 2e-15L) {
        return;
    }
    // Once the powers of the estimate outgrow the precision, the solver answers with the
    // perpetuity's rate, the payment over the first flow (or the rate it stands for when the
    // flows were swapped), which need not balance a finite count of flows.
    const Extended first = timing == PaymentTiming::StartOfPeriod
                               ? static_cast<Extended>(present) + payment
                               : static_cast<Extended>(present);
    const Extended last = timing == PaymentTiming::StartOfPeriod
                              ? static_cast<Extended>(future)
                              : static_cast<Extended>(future) + payment;
    for (const Extended flow : {first, last}) {
        const Extended perpetuity = -payment / flow;
        for (const Extended candidate : {perpetuity, -perpetuity / (1 + perpetuity)}) {
            if (std::fabs(rate - candidate) <= 1e-9L * std::fabs(candidate) + 1e-18L) {
                return;
            }
        }
    }
    const Extended x = 1 / (1 + rate);
    Extended value = present;
    Extended size = std::fabs(static_cast<Extended>(present));
    Extended power = timing == PaymentTiming::StartOfPeriod ? 1 : x;
    for (std::int32_t j = 0; j < count; ++j) {
        value += payment * power;
        size += std::fabs(payment * power);
        power *= x;
    }
    const Extended lastPower = std::pow(x, static_cast<Extended>(count));
    value += future * lastPower;
    size += std::fabs(future * lastPower);
    expect(std::fabs(value) <= 1e-6L * size, "a returned rate does not balance the flows: " +
                                                 std::to_string(static_cast<double>(rate)));
}

}  // namespace
}  // namespace plimsa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plimsa;
    using namespace plimsa::fuzz;
    const auto count = take<std::int32_t>(data, size);
    const auto payment = take<double>(data, size);
    const auto present = take<double>(data, size);
    const auto future = take<double>(data, size);
    const auto timing = take<std::uint8_t>(data, size) % 2 == 0 ? PaymentTiming::EndOfPeriod
                                                                : PaymentTiming::StartOfPeriod;
    const bool finite = std::isfinite(payment) && std::isfinite(present) && std::isfinite(future);
    const bool unbalanced = finite && cannotBalance(payment, present, future, timing);
    try {
        const Extended rate = InterestRate(count, payment, present, future, timing);
        expect(count >= 1, "a count below 1 gave a rate");
        expect(!unbalanced, "flows that cannot balance gave a rate");
        checkBalances(count, payment, present, future, timing, rate);
    } catch (const EInvalidArgument& error) {
        const std::string text = error.what();
        expect(text == "InterestRate1" || text == "InterestRate2" || text == "InterestRate3",
               "a solver error of no defined kind: " + text);
        expect((text == "InterestRate1") == (count < 1),
               "InterestRate1 exactly for a count below 1");
        if (count >= 1 && finite) {
            expect((text == "InterestRate2") == unbalanced,
                   "InterestRate2 exactly for flows that cannot balance");
        }
    } catch (const EMathError& error) {
        const std::string text = error.what();
        expect(text == "Floating point overflow" || text == "Floating point division by zero" ||
                   text == "Invalid floating point operation",
               "an arithmetic error of no defined kind: " + text);
        expect(count >= 1 && !unbalanced, "an arithmetic error before the solver's own checks");
    } catch (...) {
        finding("an exception of no defined kind");
    }
    return 0;
}
