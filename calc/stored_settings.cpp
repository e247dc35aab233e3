/*
 * Maps the two stored choices to their codes and back, with unrecognised codes falling to weekly
 * or years instead of failing.
 */
#include "calc/stored_settings.h"

namespace plimsa::stored {

std::string_view periodCode(Period period) {
    switch (period) {
        case Period::Monthly:
            return "1";
        case Period::Fortnightly:
            return "2";
        case Period::Weekly:
            break;
    }
    return "3";
}

Period periodOfCode(std::string_view code) {
    if (code == "1") {
        return Period::Monthly;
    }
    if (code == "2") {
        return Period::Fortnightly;
    }
    return Period::Weekly;
}

std::string_view solveForCode(SolveFor solveFor) {
    switch (solveFor) {
        case SolveFor::Amount:
            return "1";
        case SolveFor::Rate:
            return "2";
        case SolveFor::Payment:
            return "3";
        case SolveFor::Years:
        // None shares the code of Years, so it reads back as Years after a round trip.
        case SolveFor::None:
            break;
    }
    return "4";
}

SolveFor solveForOfCode(std::string_view code) {
    // The empty check must come first, since front() on an empty view is undefined; '\0' matches
    // no case. A text such as "12" gives Amount here, whereas periodOfCode compares the whole
    // text.
    switch (code.empty() ? '\0' : code.front()) {
        case '1':
            return SolveFor::Amount;
        case '2':
            return SolveFor::Rate;
        case '3':
            return SolveFor::Payment;
        default:
            return SolveFor::Years;
    }
}

}  // namespace plimsa::stored
