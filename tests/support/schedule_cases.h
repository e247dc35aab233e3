#pragma once

// What the schedule's tables share: a schedule that must exist, the rules every schedule keeps,
// and readable rows and amounts in a failure's report.

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "calc/schedule.h"

namespace plimsa {

inline void PrintTo(const ScheduleAmounts& amounts, std::ostream* out) {
    *out << "{paid " << amounts.paid << ", interest " << amounts.interest << ", principal "
         << amounts.principal << ", balance " << amounts.balance << ", extra " << amounts.extra
         << "}";
}

inline void PrintTo(const ScheduleRow& row, std::ostream* out) {
    *out << "payment " << row.number;
    if (row.date) {
        *out << " on " << isoDateText(*row.date);
    }
    *out << ' ';
    PrintTo(row.amounts, out);
}

}  // namespace plimsa

namespace plimsa::test_support {

// The schedule of `loan`; a failure, and an empty schedule, where it has none.
inline Schedule built(const Loan& loan) {
    ScheduleOutcome outcome = buildSchedule(loan);
    EXPECT_EQ(outcome.message, "");
    if (!outcome.schedule) {
        ADD_FAILURE() << "no schedule";
        return Schedule{};
    }
    return std::move(*outcome.schedule);
}

struct ScheduleRules {
    // With extras a payment may carry more than the scheduled one, and under Lower the payment
    // the scheduled one changes.
    bool extras = false;
    // With rate changes the payment is recomputed, or kept while the term moves.
    bool rateChanges = false;
};

// Each row's sums and the balance it leaves; the rows' sums added into `totals`.
inline void expectRowsConsistent(const Schedule& schedule, ScheduleRules rules,
                                 ScheduleAmounts& totals) {
    Cents balance = schedule.amountCents;
    for (const ScheduleRow& row : schedule.rows) {
        const ScheduleAmounts& a = row.amounts;
        ASSERT_EQ(a.paid, a.interest + a.principal) << row.number;
        if (rules.extras) {
            ASSERT_GE(a.extra, 0) << row.number;
            ASSERT_LE(a.extra, a.paid) << row.number;
        } else {
            ASSERT_EQ(a.extra, 0) << row.number;
        }
        balance -= a.principal;
        ASSERT_EQ(a.balance, balance) << row.number;
        ASSERT_GE(a.balance, 0) << row.number;
        totals.extendBy(a);
    }
}

// The sums and the balance that every schedule must keep, whatever its terms.
inline void expectConsistent(const Schedule& schedule, ScheduleRules rules = {}) {
    ASSERT_FALSE(schedule.rows.empty());
    ScheduleAmounts totals;
    ASSERT_NO_FATAL_FAILURE(expectRowsConsistent(schedule, rules, totals));
    EXPECT_EQ(schedule.rows.back().amounts.balance, 0);
    EXPECT_EQ(schedule.totals, totals);
    EXPECT_EQ(schedule.totals.principal, schedule.amountCents);
    ScheduleAmounts years;
    for (const ScheduleYear& year : schedule.years) {
        years.extendBy(year.amounts);
    }
    EXPECT_EQ(years, totals);
    const bool levelPayments = !rules.extras && !rules.rateChanges;
    for (std::size_t i = 0; levelPayments && i + 1 < schedule.rows.size(); ++i) {
        ASSERT_EQ(schedule.rows[i].amounts.paid, schedule.scheduledPaymentCents)
            << schedule.rows[i].number;
    }
}

}  // namespace plimsa::test_support
