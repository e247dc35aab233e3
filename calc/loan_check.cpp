/*
 * Checks a loan's terms in a fixed order and returns the first failure.
 */
#include "calc/loan_check.h"

#include <array>
#include <utility>

namespace plimsa {

std::optional<TermFault> firstTermFault(const LoanTerms& terms, std::optional<Field> unknown) {
    // Written as "passes" so that a NaN, which compares false, fails.
    const std::array<std::pair<TermFault, bool>, 4> checks{{
        {{Field::Amount, messages::kAmount}, terms.amount > 0.0},
        {{Field::Rate, messages::kRate}, terms.annualRate > 0.0 && terms.annualRate < 100.0},
        {{Field::Payment, messages::kPayment}, terms.payment > 0.0},
        {{Field::Years, messages::kYears}, terms.years > 0.0},
    }};
    for (const auto& [fault, passes] : checks) {
        // An empty `unknown` equals no field, so all four entries are then judged; otherwise the
        // unknown's own result is passed over, whatever value it holds.
        if (fault.field != unknown && !passes) {
            return fault;
        }
    }
    return std::nullopt;
}

}  // namespace plimsa
