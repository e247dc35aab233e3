#include "calc/schedule.h"

#include "calc/display_formats.h"

#include <algorithm>
#include <cmath>

#include "calc/messages.h"

namespace plimsa {

namespace {

// Amounts below this many currency units keep every sum of a schedule within 64-bit cents: the
// interest of 100,000 periods at under 100 % a year stays below 10,000 times the amount.
constexpr double kAmountLimit = 1e12;

// Rounds half away from zero to a whole number of cents. The conversion rounds to nearest,
// halves to even (the FPU's mode; a truncating cast would switch modes, slowly, on every row),
// and a half left below is moved up.
Cents roundToCents(Checked value) {
    const Extended v = value.value();
    if (!(v >= 0 && v < 0x1p62L)) {
        return static_cast<Cents>(std::round(v));
    }
    const auto nearest = static_cast<Cents>(std::llrint(v));
    return v - static_cast<Extended>(nearest) == 0.5L ? nearest + 1 : nearest;
}

Cents toCents(double units) {
    return roundToCents(Checked(units) * 100);
}

// The number of the last payment when the years are given: years x periods per year, the next
// whole number when fractional. A count within a billionth of a whole number is that number, so
// that the double 12 x 8.1 = 97.19999999999999 still means 97.2 -> 98, but 12 x 2.5 = 30 stays 30.
std::optional<long long> lastPaymentNumber(double years, int periodsPerYear) {
    if (!(years <= kMaxSchedulePayments)) {
        return std::nullopt;  // too many payments in any case, and n x years could overflow
    }
    const double count = toStoredDouble(Checked(periodsPerYear) * years);
    const double nearest = std::nearbyint(count);
    if (std::fabs(count - nearest) <= 1e-9 * nearest) {
        return static_cast<long long>(nearest);
    }
    return static_cast<long long>(std::ceil(count));
}

class Builder {
  public:
    Builder(const Loan& loan, int periodsPerYear)
        : loan_(loan),
          periodsPerYear_(periodsPerYear),
          rate_(loan.annualRate),
          divisor_(periodsPerYear * 100),
          perPeriod_(rate_ / divisor_) {}

    // (balance x annual rate) / (100 x periods per year), rounded half away from zero. The
    // product with the periodic rate lies within a few units in the last place of that quotient,
    // so it rounds to the same cent unless it is next to a half; only there is the quotient
    // itself formed. This keeps the division off the chain from one balance to the next.
    Cents interestOn(Cents balance) const {
        const Checked exact(static_cast<Extended>(balance));
        const Extended product = (exact * perPeriod_).value();
        const auto nearest = static_cast<Cents>(std::llrint(product));
        const Extended offHalf = 0.5L - std::fabs(product - static_cast<Extended>(nearest));
        if (offHalf > product * 0x1p-48L) {
            return nearest;
        }
        return roundToCents((exact * rate_) / divisor_);
    }

    // True when the first period's interest, before its rounding to the cent, lies less than a
    // cent from the payment without being equal to it: only the whole cents a schedule pays keep
    // the payment from covering it.
    bool withinACentOfTheInterest(Cents balance, Cents payment) const {
        const Extended exact =
            ((Checked(static_cast<Extended>(balance)) * rate_) / divisor_).value();
        const Extended apart = std::fabs(exact - static_cast<Extended>(payment));
        return apart > 0 && apart < 1;
    }

    // Fills the rows up to the last payment, with the totals and the yearly summary; false when
    // the rows would pass the limit.
    bool fillRows(Schedule& schedule, long long lastNumber) const {
        Cents balance = schedule.amountCents;
        const Cents payment = schedule.scheduledPaymentCents;
        const auto expected = static_cast<std::size_t>(
            lastNumber > 0 ? lastNumber : std::min<Cents>(balance / payment + 1, 4096));
        schedule.rows.reserve(expected);
        schedule.years.reserve(expected / static_cast<std::size_t>(periodsPerYear_) + 1);
        // The sums are kept in locals, which the compiler may hold in registers, not in the
        // schedule, which it must reread after every store into a row.
        ScheduleAmounts totals;
        ScheduleYear year;
        std::optional<CivilDate> date = loan_.firstPaymentDate;
        for (int number = 1;; ++number) {
            if (number > kMaxSchedulePayments) {
                return false;
            }
            if (number > 1) {
                date = dateAfter(date, number);
            }
            ScheduleRow row;
            row.number = number;
            row.date = date;
            ScheduleAmounts& amounts = row.amounts;
            amounts.interest = interestOn(balance);
            const Cents due = balance + amounts.interest;
            if (number == lastNumber || payment >= due) {
                amounts.paid = due;
                amounts.principal = balance;
            } else {
                amounts.paid = payment;
                amounts.principal = payment - amounts.interest;
            }
            balance -= amounts.principal;
            amounts.balance = balance;
            schedule.rows.push_back(row);
            totals.extendBy(amounts);
            if (year.firstPayment == 0) {
                year.year = static_cast<int>(schedule.years.size()) + 1;
                year.firstPayment = number;
                year.firstDate = date;
            }
            year.lastPayment = number;
            year.lastDate = date;
            year.amounts.extendBy(amounts);
            if (number - year.firstPayment + 1 == periodsPerYear_ || balance == 0) {
                schedule.years.push_back(year);
                year = ScheduleYear{};
            }
            if (balance == 0) {
                schedule.totals = totals;
                return true;
            }
        }
    }

  private:
    // The date of payment `number`, from the one before: 7 or 14 days on, or the first date's
    // day of the next month (held to that month's end).
    std::optional<CivilDate> dateAfter(const std::optional<CivilDate>& previous, int number) const {
        if (!previous) {
            return std::nullopt;
        }
        switch (loan_.period) {
            case Period::Weekly:
                return addDays(*previous, 7);
            case Period::Fortnightly:
                return addDays(*previous, 14);
            case Period::Monthly:
                break;
        }
        return addMonths(*loan_.firstPaymentDate, number - 1);
    }

    const Loan& loan_;
    const int periodsPerYear_;
    const Checked rate_;
    const Checked divisor_;
    const Checked perPeriod_;
};

ScheduleOutcome withMessage(const Message& message) {
    return ScheduleOutcome{std::nullopt, message.text};
}

}  // namespace

std::optional<TermFault> firstTermFault(const Loan& loan) {
    const LoanTerms terms{loan.amountUnits, loan.annualRate, loan.paymentUnits,
                          loan.years.value_or(0.0)};
    return firstTermFault(terms, loan.years ? std::nullopt : std::optional(Field::Years));
}

ScheduleOutcome buildSchedule(const Loan& loan) {
    if (const auto fault = firstTermFault(loan)) {
        return withMessage(fault->message);
    }
    if (!(loan.amountUnits < kAmountLimit && loan.paymentUnits < kAmountLimit)) {
        return withMessage(messages::kTooLarge);
    }
    if (loan.firstPaymentDate &&
        !(isValidDate(*loan.firstPaymentDate) && loan.firstPaymentDate->year >= 1 &&
          loan.firstPaymentDate->year <= 9999)) {
        return withMessage(messages::kBadDate);
    }

    const int periods = periodsPerYear(loan.period);
    Schedule schedule;
    schedule.loan = loan;
    schedule.amountCents = toCents(loan.amountUnits);
    schedule.scheduledPaymentCents = toCents(loan.paymentUnits);
    if (schedule.amountCents < 1) {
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
    if (lastNumber != 1 &&
        schedule.scheduledPaymentCents <= builder.interestOn(schedule.amountCents)) {
        return withMessage(
            builder.withinACentOfTheInterest(schedule.amountCents, schedule.scheduledPaymentCents)
                ? messages::kNeverRepaidByACent
                : messages::kNeverRepaid);
    }
    if (!builder.fillRows(schedule, lastNumber)) {
        return withMessage(messages::kTooManyPayments);
    }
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

std::string centsFormat(Cents cents, const FormatSettings& settings) {
    return currencyFormat(centsValue(cents), settings);
}

}  // namespace plimsa
