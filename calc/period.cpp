/*
 * Maps each payment frequency to its payments in a year and to its caption. Monthly breaks out of
 * the switch to the return below it, so each function returns a value on every path.
 */
#include "calc/period.h"

namespace plimsa {

int periodsPerYear(Period period) {
    switch (period) {
        case Period::Weekly:
            return 52;
        case Period::Fortnightly:
            return 26;
        case Period::Monthly:
            break;
    }
    return 12;
}

Message paymentCaption(Period period) {
    switch (period) {
        case Period::Weekly:
            return messages::kWeeklyPayment;
        case Period::Fortnightly:
            return messages::kFortnightlyPayment;
        case Period::Monthly:
            break;
    }
    return messages::kMonthlyPayment;
}

}  // namespace plimsa
