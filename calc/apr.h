#pragma once

// What a loan costs with its fees: the fees, the total cost, and the annual percentage rate.
//
// The APR is the payments per year times the periodic rate i at which the amount less the start
// fee equals the present value of every payment the schedule makes (extras included) and its
// payment fee, payment t discounted by (1 + i)^t.

#include <optional>

#include "calc/loan_changes.h"

namespace plimsa {

struct Schedule;

// The APR in percent of a schedule's payments with the loan's fees; none when the amount less
// the start fee is not above zero.
std::optional<double> annualPercentageRate(const Schedule& schedule);

// The cost of a schedule with the loan's fees.
LoanCost loanCost(const Schedule& schedule);

}  // namespace plimsa
