// The payment schedule: any terms give a message of the schedule's own or a schedule, of terms
// the Calculate command accepts, that keeps its rules. Every row is paid as interest plus
// principal and leaves the balance before it less the principal; the interest is the balance's
// interest at the periodic rate in force to the nearest cent; every payment but the last is the
// scheduled one, or the one a rate change recomputed, and the last leaves exactly 0; with the
// years given there are no more rows than years x periods per year unless a change keeps the
// payment; the dates step by 7 or 14 days, or by a month on the first date's day held to the
// month's end; the totals and the yearly summary add the rows up; with fees the cost adds up and
// the payments with their fees are worth what was lent at the APR.

#include <cmath>
#include <cstdint>
#include <string>

#include "calc/schedule.h"
#include "oracle.h"
#include "schedule_messages.h"

namespace plimsa::fuzz {
namespace {

// The input bytes become a Loan, buildSchedule() answers with a schedule or a message, and
// checkSchedule() goes through a schedule row by row with a balance and a payment in force of its
// own. It then compares the totals and the yearly sums, and hands over to checkDates(), which
// holds each date against the row before, and checkCost(), which discounts the payments at the
// APR. Sums of cents must agree exactly; only interest and discounted worth are compared within a
// tolerance. A failed expect() ends the process, so later steps build on what earlier ones
// established.
void checkDates(const Schedule& schedule) {
    const std::optional<CivilDate>& first = schedule.loan.firstPaymentDate;
    for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
        const std::optional<CivilDate>& date = schedule.rows[i].date;
        expect(date.has_value() == first.has_value(), "a row dated unlike the first payment");
        if (!date) {
            continue;
        }
        expect(isValidDate(*date), "a payment date that is no date");
        if (i == 0) {
            expect(*date == *first, "the first row not on the first payment date");
            continue;
        }
        // The previous turn of the loop has already shown that this row has a date, so it can be
        // read directly.
        const CivilDate& previous = *schedule.rows[i - 1].date;
        switch (schedule.loan.period) {
            case Period::Weekly:
            case Period::Fortnightly: {
                const long long step = schedule.loan.period == Period::Weekly ? 7 : 14;
                expect(daysSinceEpoch(*date) - daysSinceEpoch(previous) == step,
                       "a weekly or fortnightly date not 7 or 14 days on");
                break;
            }
            case Period::Monthly: {
                // Counting in months carries over the year's end: December to January is 12 + (1 -
                // 12) = 1.
                const int months =
                    (date->year - previous.year) * 12 + (date->month - previous.month);
                expect(months == 1, "a monthly date not in the next month");
                // The day is measured from the first date, not the row before, so a short month
                // does not shift the later ones: 31 January, 28 February, 31 March.
                expect(date->day == std::min(first->day, daysInMonth(date->year, date->month)),
                       "a monthly date not on the first date's day or the month's last");
                break;
            }
        }
    }
}

// The fees' cost, and an APR at which the payments and their fees are worth what was lent.
void checkCost(const Schedule& schedule) {
    const Fees& fees = schedule.loan.fees;
    expect(schedule.cost.has_value() == fees.any(), "a cost without fees, or fees without one");
    if (!schedule.cost) {
        return;
    }
    const LoanCost& cost = *schedule.cost;
    // The payment fee is due once per row: 5000 at the start and 200 a payment over 12 rows make
    // 7400.
    expect(cost.fees == fees.atStart + fees.perPayment * static_cast<Cents>(schedule.rows.size()) &&
               cost.totalCost == schedule.totals.paid + cost.fees,
           "fees or a total cost that do not add up");
    // The starting fee is taken off the amount, as the borrower has only the rest to use. If it
    // takes everything, there must be no APR.
    const Cents lent = schedule.amountCents - fees.atStart;
    expect(cost.apr.has_value() == (lent > 0), "an APR with nothing lent, or none with a loan");
    if (!cost.apr) {
        return;
    }
    expect(std::isfinite(*cost.apr) && *cost.apr >= 0, "an APR that is no rate");
    // The discount factor of one period, from a rate in percent: an APR of 12 with 12 periods a
    // year gives 1 / 1.01.
    const long double v = 1 / (1 + static_cast<long double>(*cost.apr) /
                                       (periodsPerYear(schedule.loan.period) * 100));
    long double worth = 0;
    long double factor = 1;
    for (const ScheduleRow& row : schedule.rows) {
        // Multiplied before use, so the first payment is already discounted by one period and row
        // k by v to the power k.
        factor *= v;
        worth += static_cast<long double>(row.amounts.paid + fees.perPayment) * factor;
    }
    // The tolerance is a millionth of the sum lent plus one cent: 2 cents on 1,000,000.
    expect(std::fabs(worth - static_cast<long double>(lent)) <=
               1e-6L * static_cast<long double>(lent) + 1,
           "payments not worth what was lent at the APR");
}

void checkSchedule(const Schedule& schedule) {
    const Loan& loan = schedule.loan;
    const bool changes = loan.rateChanges.any();
    // The effect may be set while there are no changes, and then it must not lift the limit on the
    // rows.
    const bool keepsPayment = changes && loan.rateChanges.effect == RateChangeEffect::KeepPayment;
    expect(schedule.rateChanges.has_value() == changes, "rate changes not said, or said unset");
    const int n = periodsPerYear(loan.period);
    const auto& rows = schedule.rows;
    expect(!rows.empty() && rows.size() <= kMaxSchedulePayments, "no rows, or too many");
    // Comparisons with NaN are false, so a schedule built from a NaN term fails here as well.
    expect(loan.amountUnits > 0 && loan.annualRate > 0 && loan.annualRate < 100 &&
               loan.paymentUnits > 0 && (!loan.years || *loan.years > 0),
           "a schedule of terms the Calculate command refuses");
    // llround takes halves away from zero: 0.125 is 12.5 cents and becomes 13.
    expect(schedule.amountCents == std::llround(static_cast<long double>(loan.amountUnits) * 100),
           "the amount not rounded to the cent");
    if (loan.years && !keepsPayment) {
        // A part period counts as a whole row: 26 periods over 1.1 years are 28.6, so 29 rows are
        // allowed.
        const long double count = static_cast<long double>(n) * *loan.years;
        expect(static_cast<long double>(rows.size()) <= std::ceil(count) + 1e-6L,
               "more rows than the years give");
    }
    Cents balance = schedule.amountCents;
    // Lives outside the loop because a payment recomputed by a rate change stays in force for the
    // rows after it.
    Cents payment = schedule.scheduledPaymentCents;
    ScheduleAmounts totals;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScheduleRow& row = rows[i];
        expect(row.number == static_cast<int>(i) + 1, "rows not numbered from 1");
        double rate = loan.annualRate;
        if (schedule.rateChanges) {
            rate = schedule.rateChanges->rateAt(row.number);
            for (const RateChangeApplied& applied : schedule.rateChanges->changes) {
                // A change without a payment of its own leaves the one in force. If several start
                // at this row, the last one with a payment wins.
                if (applied.fromPayment == row.number && applied.payment) {
                    payment = *applied.payment;
                }
            }
        }
        // `balance` is still the one before this row: 1,000,000 cents at 6 percent with 12 periods
        // give 5000.
        const long double exact = static_cast<long double>(balance) * rate / (100.0L * n);
        // Half a cent either way, so an exact 12.5 may be shown as 12 or 13.
        expect(std::fabs(static_cast<long double>(row.amounts.interest) - exact) <=
                   0.5L + exact * 1e-15L,
               "an interest not the balance's interest to the nearest cent");
        expect(row.amounts.interest >= 0 &&
                   row.amounts.paid == row.amounts.interest + row.amounts.principal,
               "a payment not interest plus principal");
        // With principal above zero the balance falls at every row, so a schedule cannot stand
        // still.
        expect(row.amounts.principal > 0, "a row that repays nothing");
        balance -= row.amounts.principal;
        expect(row.amounts.balance == balance, "a balance not the one before less the principal");
        const bool last = i + 1 == rows.size();
        expect(last ? row.amounts.balance == 0 : row.amounts.balance > 0,
               "a balance of 0 before the end");
        // Rows before the last must match the payment in force exactly. The last may be larger
        // only when years are given or rates change; otherwise it is at most the usual payment.
        expect(last ? (loan.years || changes || row.amounts.paid <= payment)
                    : row.amounts.paid == payment,
               "a payment other than the one in force before the last");
        totals.paid += row.amounts.paid;
        totals.interest += row.amounts.interest;
        totals.principal += row.amounts.principal;
    }
    // Only paid, interest and principal are summed; the balance in `totals`, as in `years` below,
    // keeps its initial value.
    expect(schedule.totals == totals && totals.principal == schedule.amountCents,
           "totals that are not the rows' sums");
    ScheduleAmounts years;
    for (std::size_t y = 0; y < schedule.years.size(); ++y) {
        const ScheduleYear& year = schedule.years[y];
        // Years start every n payments whatever the calendar says: with n = 12, at payments 1, 13
        // and 25.
        const std::size_t first = y * static_cast<std::size_t>(n);
        expect(year.firstPayment == static_cast<int>(first) + 1, "a year not of n payments");
        // lastPayment counts from 1 and the rows from 0, so payment 24 is rows[23].
        expect(year.amounts.balance ==
                   rows[static_cast<std::size_t>(year.lastPayment) - 1].amounts.balance,
               "a year's balance not its last row's");
        years.paid += year.amounts.paid;
        years.interest += year.amounts.interest;
        years.principal += year.amounts.principal;
    }
    expect(years == totals, "years that do not add up to the totals");
    checkDates(schedule);
    checkCost(schedule);
}

}  // namespace
}  // namespace plimsa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plimsa;
    Loan loan;
    loan.amountUnits = fuzz::take<double>(data, size);
    loan.annualRate = fuzz::take<double>(data, size);
    loan.paymentUnits = fuzz::take<double>(data, size);
    const auto flags = fuzz::take<std::uint8_t>(data, size);
    // Read even when its flag is off, so the bytes after it keep their places.
    const auto years = fuzz::take<double>(data, size);
    if ((flags & 1) != 0) {
        loan.years = years;
    }
    // The remainder is taken over all seven upper bits, so the flags tested below also move the
    // period.
    loan.period = static_cast<Period>((flags >> 1) % 3);
    if ((flags & 8) != 0) {
        loan.firstPaymentDate =
            CivilDate{fuzz::take<std::int16_t>(data, size), fuzz::take<std::int8_t>(data, size),
                      fuzz::take<std::int8_t>(data, size)};
    }
    if ((flags & 16) != 0) {
        // Up to four changes; none at all is possible even with the flag set.
        const int count = fuzz::take<std::uint8_t>(data, size) % 5;
        for (int i = 0; i < count; ++i) {
            RateChange change;
            // The payment number is read first and replaced when a date is chosen, so a date takes
            // four bytes more.
            change.at = static_cast<int>(fuzz::take<std::int16_t>(data, size));
            if ((fuzz::take<std::uint8_t>(data, size) & 1) != 0) {
                change.at = CivilDate{fuzz::take<std::int16_t>(data, size),
                                      fuzz::take<std::int8_t>(data, size),
                                      fuzz::take<std::int8_t>(data, size)};
            }
            change.annualRate = fuzz::take<double>(data, size);
            loan.rateChanges.changes.push_back(change);
        }
        if ((flags & 32) != 0) {
            loan.rateChanges.effect = RateChangeEffect::KeepPayment;
        }
    }
    if ((flags & 64) != 0) {
        loan.fees =
            Fees{fuzz::take<std::int64_t>(data, size), fuzz::take<std::int64_t>(data, size)};
    }
    const ScheduleOutcome outcome = buildSchedule(loan);
    if (!outcome.schedule) {
        // A fault in the rate changes or fees has its own message. Should the outcome carry
        // another one, it must be among the schedule's messages.
        const auto planFault = firstLoanChangeFault(loan.rateChanges, loan.fees);
        if (planFault && outcome.message == *planFault) {
            return 0;
        }
        fuzz::expect(fuzz::isScheduleMessage(outcome.message),
                     "no schedule and no message of the schedule's: " + outcome.message);
        return 0;
    }
    fuzz::expect(outcome.message.empty(), "a schedule with a message");
    fuzz::checkSchedule(*outcome.schedule);
    return 0;
}
