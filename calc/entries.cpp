#include "calc/entries.h"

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

Field unknownField(SolveFor solveFor) {
    switch (solveFor) {
        case SolveFor::Amount:
            return Field::Amount;
        case SolveFor::Rate:
            return Field::Rate;
        case SolveFor::Payment:
            return Field::Payment;
        case SolveFor::Years:
        case SolveFor::None:
            break;
    }
    return Field::Years;
}

bool changeEmptiesUnknown(Field changed, SolveFor solveFor) {
    switch (changed) {
        case Field::Amount:
            return solveFor != SolveFor::Amount;
        case Field::Rate:
            return solveFor != SolveFor::Rate;
        case Field::Payment:
            return solveFor != SolveFor::Payment;
        case Field::Years:
            return solveFor != SolveFor::Years;
        case Field::TotalPaid:
        case Field::InterestPaid:
            break;
    }
    return false;
}

}  // namespace plimsa
