#include "calc/schedule.h"

#include <algorithm>
#include <cmath>

#include "calc/calculate.h"

namespace plimsa {

namespace {

// Amounts below this many currency units keep every sum of a schedule within 64-bit cents: the
// interest of 100,000 periods at under 100 % a year stays below 10,000 times the amount.
constexpr double kAmountLimit = 1e12;

// Rounds half away from zero to a whole number of cents.
Cents roundToCents(Ext value) {
    return static_cast<Cents>(std::round(value.value()));
}

Cents toCents(double units) {
    return roundToCents(Ext(units) * 100);
}

// The number of the last payment when the years are given: years x periods per year, the next
// whole number when fractional. A count within a billionth of a whole number is that number, so
// that the double 12 x 8.1 = 97.19999999999999 still means 97.2 -> 98, but 12 x 2.5 = 30 stays 30.
std::optional<long long> lastPaymentNumber(double years, int periodsPerYear) {
    const double count = store(Ext(periodsPerYear) * years);
    if (!(count <= kMaxSchedulePayments + 1.0)) {
        return std::nullopt;
    }
    const double nearest = std::nearbyint(count);
    if (std::fabs(count - nearest) <= 1e-9 * nearest) {
        return static_cast<long long>(nearest);
    }
    return static_cast<long long>(std::ceil(count));
}

class Builder {
  public:
    Builder(const Loan& loan, int periodsPerYear)
        : loan_(loan), rate_(loan.annualRate), divisor_(periodsPerYear * 100) {}

    Cents interestOn(Cents balance) const {
        return roundToCents((Ext(static_cast<Extended>(balance)) * rate_) / divisor_);
    }

    std::optional<CivilDate> dateOf(int number) const {
        if (!loan_.firstPaymentDate) {
            return std::nullopt;
        }
        const CivilDate& first = *loan_.firstPaymentDate;
        switch (loan_.period) {
            case Period::Weekly:
                return addDays(first, 7LL * (number - 1));
            case Period::Fortnightly:
                return addDays(first, 14LL * (number - 1));
            case Period::Monthly:
                break;
        }
        return addMonths(first, number - 1);
    }

    // Fills the rows up to the last payment; false when they would pass the limit.
    bool fillRows(Schedule& schedule, long long lastNumber) const {
        Cents balance = schedule.amount;
        const Cents payment = schedule.scheduledPayment;
        schedule.rows.reserve(static_cast<std::size_t>(
            lastNumber > 0 ? lastNumber : std::min<Cents>(balance / payment + 1, 4096)));
        for (int number = 1;; ++number) {
            if (number > kMaxSchedulePayments) {
                return false;
            }
            ScheduleRow row;
            row.number = number;
            row.date = dateOf(number);
            row.interest = interestOn(balance);
            const Cents due = balance + row.interest;
            if (number == lastNumber || payment >= due) {
                row.payment = due;
                row.principal = balance;
            } else {
                row.payment = payment;
                row.principal = payment - row.interest;
            }
            balance -= row.principal;
            row.balance = balance;
            schedule.rows.push_back(row);
            if (balance == 0) {
                return true;
            }
        }
    }

  private:
    const Loan& loan_;
    const Ext rate_;
    const Ext divisor_;
};

ScheduleTotals totalsOf(const std::vector<ScheduleRow>& rows) {
    ScheduleTotals totals;
    for (const ScheduleRow& row : rows) {
        totals.paid += row.payment;
        totals.interest += row.interest;
        totals.principal += row.principal;
    }
    return totals;
}

std::vector<ScheduleYear> yearsOf(const std::vector<ScheduleRow>& rows, int periodsPerYear) {
    std::vector<ScheduleYear> years;
    years.reserve(rows.size() / static_cast<std::size_t>(periodsPerYear) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScheduleRow& row = rows[i];
        if (i % static_cast<std::size_t>(periodsPerYear) == 0) {
            ScheduleYear year;
            year.year = static_cast<int>(years.size()) + 1;
            year.firstPayment = row.number;
            year.firstDate = row.date;
            years.push_back(year);
        }
        ScheduleYear& year = years.back();
        year.lastPayment = row.number;
        year.lastDate = row.date;
        year.paid += row.payment;
        year.interest += row.interest;
        year.principal += row.principal;
        year.balance = row.balance;
    }
    return years;
}

ScheduleOutcome withMessage(const char* message) {
    return ScheduleOutcome{std::nullopt, message};
}

}  // namespace

ScheduleOutcome buildSchedule(const Loan& loan) {
    if (!(loan.amount > 0.0)) {
        return withMessage(messages::kAmount);
    }
    if (!(loan.annualRate >= 0.0 && loan.annualRate < 100.0)) {
        return withMessage(messages::kRateRange);
    }
    if (!(loan.payment > 0.0)) {
        return withMessage(messages::kPayment);
    }
    if (loan.years && !(*loan.years > 0.0)) {
        return withMessage(messages::kYears);
    }
    if (!(loan.amount < kAmountLimit && loan.payment < kAmountLimit)) {
        return withMessage(messages::kTooLarge);
    }

    const int periods = periodsPerYear(loan.period);
    Schedule schedule;
    schedule.loan = loan;
    schedule.amount = toCents(loan.amount);
    schedule.scheduledPayment = toCents(loan.payment);
    if (schedule.amount < 1) {
        return withMessage(messages::kAmountBelowCent);
    }
    long long lastNumber = 0;  // none: until the balance is cleared
    if (loan.years) {
        const auto last = lastPaymentNumber(*loan.years, periods);
        if (!last || *last > kMaxSchedulePayments) {
            return withMessage(messages::kTooManyPayments);
        }
        lastNumber = *last;
    }

    const Builder builder(loan, periods);
    // The interest falls with the balance, so a payment above the first period's interest
    // repays more each period and clears the loan; one at or below it never does.
    if (lastNumber != 1 && schedule.scheduledPayment <= builder.interestOn(schedule.amount)) {
        return withMessage(messages::kNeverRepaid);
    }
    if (!builder.fillRows(schedule, lastNumber)) {
        return withMessage(messages::kTooManyPayments);
    }
    schedule.totals = totalsOf(schedule.rows);
    schedule.years = yearsOf(schedule.rows, periods);
    return ScheduleOutcome{std::move(schedule), {}};
}

std::string centsText(Cents cents) {
    const unsigned long long magnitude = cents < 0 ? 0ULL - static_cast<unsigned long long>(cents)
                                                   : static_cast<unsigned long long>(cents);
    std::string text = std::to_string(magnitude / 100);
    const unsigned long long hundredths = magnitude % 100;
    text += '.';
    text += static_cast<char>('0' + hundredths / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return cents < 0 ? "-" + text : text;
}

Extended centsValue(Cents cents) {
    return static_cast<Extended>(cents) / 100;
}

}  // namespace plimsa
