/*
 * Maps the chosen unknown to its entry field and decides which edits empty that field, from the
 * arguments alone.
 */
#include "calc/entries.h"

namespace plimsa {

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
            // True for None too, although unknownField(None) is Years: only a checked choice
            // exempts its own field.
            return solveFor != SolveFor::Years;
        case Field::TotalPaid:
        case Field::InterestPaid:
            break;
    }
    // Totals are results, so writing them empties nothing.
    return false;
}

}  // namespace plimsa
