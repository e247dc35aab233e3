/*
 * Checks the text codes that stand for a period and for the unknown to solve for: values are
 * written and read back, then both readers are given a table of codes, odd ones included.
 */
#include "calc/stored_settings.h"

#include <gtest/gtest.h>

namespace plimsa::stored {
namespace {

TEST(StoredSettings, EveryChoiceComesBackFromItsCode) {
    for (const Period period : {Period::Weekly, Period::Fortnightly, Period::Monthly}) {
        EXPECT_EQ(periodOfCode(periodCode(period)), period) << periodCode(period);
    }
    for (const SolveFor unknown :
         {SolveFor::Amount, SolveFor::Rate, SolveFor::Payment, SolveFor::Years}) {
        EXPECT_EQ(solveForOfCode(solveForCode(unknown)), unknown) << solveForCode(unknown);
    }
    // None has no code of its own: it shares 4 with Years, so it cannot come back as itself and
    // stays out of the loop above.
    EXPECT_EQ(solveForCode(SolveFor::None), "4") << "no choice is stored as years";
}

TEST(StoredSettings, CodesWrittenByHandReadAsTheProgramAlwaysHas) {
    // A period must match its whole code, and anything but 1 or 2 is weekly. The unknown follows
    // the first character, so 12 is Weekly but Amount, and 2x is Weekly but Rate.
    const struct {
        const char* code;
        Period period;
        SolveFor unknown;
    } rows[] = {
        {"1", Period::Monthly, SolveFor::Amount}, {"2", Period::Fortnightly, SolveFor::Rate},
        {"3", Period::Weekly, SolveFor::Payment}, {"4", Period::Weekly, SolveFor::Years},
        {"12", Period::Weekly, SolveFor::Amount}, {"2x", Period::Weekly, SolveFor::Rate},
        {" 1", Period::Weekly, SolveFor::Years},  {"0", Period::Weekly, SolveFor::Years},
        {"abc", Period::Weekly, SolveFor::Years},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(periodOfCode(row.code), row.period) << row.code;
        EXPECT_EQ(solveForOfCode(row.code), row.unknown) << row.code;
    }
}

}  // namespace
}  // namespace plimsa::stored
