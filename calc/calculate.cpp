#include "calc/calculate.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "calc/display_formats.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/interest_rate.h"

namespace plimsa {

namespace {

// One run of the command: the fields, the periods per year and the working values, all 0.0
// until read.
class Run {
  public:
    Run(Entries& entries, const FormatSettings& settings)
        : entries_(entries),
          settings_(settings),
          periodsPerYear_(periodsPerYear(entries.period())) {}

    // True when the totals were written: the command succeeded.
    bool dispatch() {
        solve();
        return completed_;
    }

  private:
    void solve() {
        switch (entries_.solveFor()) {
            case SolveFor::Amount:
                return loanAmount();
            case SolveFor::Rate:
                return interestRate();
            case SolveFor::Payment:
                return paymentPerPeriod();
            case SolveFor::Years:
            case SolveFor::None:
                break;
        }
        numberOfYears();
    }

    void loanAmount() {
        rate_ = readStripped(Field::Rate);
        payment_ = readStripped(Field::Payment);
        years_ = readPlain(Field::Years);
        const double count = toStoredDouble(Checked(periodsPerYear_) * years_);
        const double i = toStoredDouble(Checked(rate_) / (periodsPerYear_ * 100));
        if (failsRate() || failsPayment() || failsYears()) {
            return;
        }
        const Checked q = power(Checked(1) + i, -Checked(count));
        amount_ = toStoredDouble(((Checked(1) - q) * payment_) / i);
        write(Field::Amount, currencyFormat(amount_, settings_));
        totals(count);
    }

    void paymentPerPeriod() {
        amount_ = readStripped(Field::Amount);
        rate_ = readStripped(Field::Rate);
        years_ = readPlain(Field::Years);
        const double count = toStoredDouble(Checked(periodsPerYear_) * years_);
        const double i = toStoredDouble(Checked(rate_) / (periodsPerYear_ * 100));
        if (failsAmount() || failsRate() || failsYears()) {
            return;
        }
        const Checked q = power(Checked(1) + i, -Checked(count));
        payment_ = toStoredDouble((Checked(amount_) * i) / (Checked(1) - q));
        write(Field::Payment, currencyFormat(payment_, settings_));
        totals(count);
    }

    void numberOfYears() {
        amount_ = readStripped(Field::Amount);
        rate_ = readStripped(Field::Rate);
        payment_ = readStripped(Field::Payment);
        if (failsAmount() || failsRate() || failsPayment()) {
            return;
        }
        const double r = toStoredDouble(Checked(rate_) / 100);
        double count = 0;
        try {
            // The argument of the first logarithm is not positive when the payment is at most
            // one period's interest.
            const Checked a =
                -ln(Checked(1) - (Checked(amount_) / payment_) * (Checked(r) / periodsPerYear_));
            count = toStoredDouble(a / ln((Checked(r) / periodsPerYear_) + 1));
        } catch (const EMathError&) {
            entries_.showMessage(messages::kCannotCalculate, std::nullopt);
            return;
        }
        write(Field::Years,
              yearsResultFormat((Checked(count) / periodsPerYear_).value(), settings_));
        totals(count);
    }

    void interestRate() {
        amount_ = readStripped(Field::Amount);
        payment_ = readStripped(Field::Payment);
        years_ = readPlain(Field::Years);
        // The number of payments in extended precision: the coverage check and the solver take
        // it unrounded, the totals as stored.
        const Checked periods = Checked(periodsPerYear_) * years_;
        const double count = toStoredDouble(periods);
        if (failsAmount() || failsPayment() || failsYears()) {
            return;
        }
        if (!(periods * payment_ > amount_)) {
            entries_.showMessage(messages::kCoverage, std::nullopt);
            return;
        }
        const double periodic =
            toStoredDouble(InterestRate(wholePeriods(periods.value()), -Checked(payment_).value(),
                                        amount_, 0, PaymentTiming::EndOfPeriod));
        const Checked percent = (Checked(periodsPerYear_) * periodic) * 100;
        write(Field::Rate, percentFormat(percent.value(), settings_) + " %");
        totals(count);
    }

    // total paid and interest paid, from the unrounded count of payments.
    void totals(double count) {
        write(Field::TotalPaid, currencyFormat((Checked(count) * payment_).value(), settings_));
        write(Field::InterestPaid,
              currencyFormat(((Checked(count) * payment_) - amount_).value(), settings_));
        completed_ = true;
    }

    // The count of periods for the solver: rounded half to even, as a 32-bit integer. A count
    // past the 32-bit range is an invalid operation, as the conversion to an integer is.
    static std::int32_t wholePeriods(Extended periods) {
        const Extended rounded = std::nearbyint(periods);
        if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) {
            throw EInvalidOp();
        }
        return static_cast<std::int32_t>(rounded);
    }

    double readStripped(Field field) const {
        const auto value = strippedReading(entries_.text(field), settings_);
        return value ? toStoredDouble(*value) : 0.0;
    }

    double readPlain(Field field) const {
        const auto value = plainReading(entries_.text(field), settings_);
        return value ? toStoredDouble(*value) : 0.0;
    }

    bool fails(bool passes, const char* message, Field field) {
        if (!passes) {
            entries_.showMessage(message, field);
        }
        return !passes;
    }
    bool failsAmount() { return fails(amount_ > 0.0, messages::kAmount, Field::Amount); }
    bool failsRate() { return fails(rateAccepted(rate_), messages::kRate, Field::Rate); }
    bool failsPayment() { return fails(payment_ > 0.0, messages::kPayment, Field::Payment); }
    bool failsYears() { return fails(years_ > 0.0, messages::kYears, Field::Years); }

    void write(Field field, const std::string& text) { entries_.setText(field, text); }

    Entries& entries_;
    const FormatSettings& settings_;
    const int periodsPerYear_;
    double amount_ = 0.0;
    double rate_ = 0.0;
    double payment_ = 0.0;
    double years_ = 0.0;
    bool completed_ = false;
};

// The re-display: a field that is not empty is read stripped and written back in its format.
void redisplay(Entries& entries, Field field, const FormatSettings& settings) {
    const std::string text = entries.text(field);
    if (!text.empty()) {
        const auto value = strippedReading(text, settings);
        entries.setText(field, displayText(field, *value, settings));
    }
}

}  // namespace

void formatentries(Entries& entries, const FormatSettings& settings) {
    try {
        redisplay(entries, Field::Amount, settings);
        redisplay(entries, Field::Rate, settings);
        redisplay(entries, Field::Payment, settings);
    } catch (...) {  // NOLINT(bugprone-empty-catch): the re-display is best effort by design
    }
}

bool calculate(Entries& entries, const FormatSettings& settings) {
    Run run(entries, settings);  // takes the periods per year first
    formatentries(entries, settings);
    return run.dispatch();
}

}  // namespace plimsa
