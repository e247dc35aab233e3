#include "calc/calculate.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "calc/annuity.h"
#include "calc/display_formats.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/interest_rate.h"
#include "calc/loan_check.h"
#include "calc/messages.h"

namespace plimsa {

namespace {

// One run of the command: the fields, the periods per year and the loan's terms, each 0.0 until
// read.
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
        const auto annuity = annuityFor(Field::Amount);
        if (!annuity) {
            return;
        }
        terms_.amount =
            toStoredDouble(((Checked(1) - annuity->q) * terms_.payment) / annuity->periodicRate);
        write(Field::Amount, currencyFormat(terms_.amount, settings_));
        totals(annuity->count);
    }

    void paymentPerPeriod() {
        const auto annuity = annuityFor(Field::Payment);
        if (!annuity) {
            return;
        }
        terms_.payment =
            toStoredDouble(annuityPayment(terms_.amount, annuity->periodicRate, annuity->q));
        write(Field::Payment, currencyFormat(terms_.payment, settings_));
        totals(annuity->count);
    }

    void numberOfYears() {
        readAllBut(Field::Years);
        if (failsCheck(Field::Years)) {
            return;
        }
        const double r = toStoredDouble(Checked(terms_.annualRate) / 100);
        double count = 0;
        try {
            // The argument of the first logarithm is not positive when the payment is at most
            // one period's interest.
            const Checked a = -ln(Checked(1) - (Checked(terms_.amount) / terms_.payment) *
                                                   (Checked(r) / periodsPerYear_));
            count = toStoredDouble(a / ln((Checked(r) / periodsPerYear_) + 1));
        } catch (const EMathError&) {
            entries_.showMessage(translated(messages::kCannotCalculate), std::nullopt);
            return;
        }
        write(Field::Years,
              yearsResultFormat((Checked(count) / periodsPerYear_).value(), settings_));
        totals(count);
    }

    void interestRate() {
        readAllBut(Field::Rate);
        // The coverage check and the solver take the number of payments unrounded, the totals
        // as stored.
        const Checked periods = paymentCount();
        const double count = toStoredDouble(periods);
        if (failsCheck(Field::Rate)) {
            return;
        }
        if (!(periods * terms_.payment > terms_.amount)) {
            entries_.showMessage(translated(messages::kCoverage), std::nullopt);
            return;
        }
        const double periodic = toStoredDouble(
            InterestRate(wholePeriods(periods.value()), -Checked(terms_.payment).value(),
                         terms_.amount, 0, PaymentTiming::EndOfPeriod));
        const Checked percent = (Checked(periodsPerYear_) * periodic) * 100;
        write(Field::Rate, percentFormat(percent.value(), settings_) + " %");
        totals(count);
    }

    // The number of payments, years x periods per year, in extended precision.
    Checked paymentCount() const { return Checked(periodsPerYear_) * terms_.years; }

    // What the amount and the payment formulas share: the number of payments, the periodic rate
    // i, both as stored, and q = (1 + i)^-count.
    struct Annuity {
        double count;
        double periodicRate;
        Checked q;
    };

    // The other entries read, the number of payments and the periodic rate stored, the check,
    // then q. Count and rate come before the check, so that an overflow in them is an error
    // even where an entry also fails. Nothing when the check ended the command.
    std::optional<Annuity> annuityFor(Field unknown) {
        readAllBut(unknown);
        const double count = toStoredDouble(paymentCount());
        const double i = toStoredDouble(Checked(terms_.annualRate) / (periodsPerYear_ * 100));
        if (failsCheck(unknown)) {
            return std::nullopt;
        }
        return Annuity{count, i, presentValueFactor(i, count)};
    }

    // total paid and interest paid, from the unrounded count of payments.
    void totals(double count) {
        const Checked paid = Checked(count) * terms_.payment;
        write(Field::TotalPaid, currencyFormat(paid.value(), settings_));
        write(Field::InterestPaid, currencyFormat((paid - terms_.amount).value(), settings_));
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

    // Every entry but the unknown, in the fields' order: amount, rate and payment by the
    // stripped reading, the years by the plain one.
    void readAllBut(Field unknown) {
        if (unknown != Field::Amount) {
            terms_.amount = readStripped(Field::Amount);
        }
        if (unknown != Field::Rate) {
            terms_.annualRate = readStripped(Field::Rate);
        }
        if (unknown != Field::Payment) {
            terms_.payment = readStripped(Field::Payment);
        }
        if (unknown != Field::Years) {
            terms_.years = readPlain(Field::Years);
        }
    }

    // The loan check over the entries read; its message, about its field, ends the command.
    bool failsCheck(Field unknown) {
        const auto fault = firstTermFault(terms_, unknown);
        if (fault) {
            entries_.showMessage(translated(fault->message), fault->field);
        }
        return fault.has_value();
    }

    void write(Field field, const std::string& text) { entries_.setText(field, text); }

    Entries& entries_;
    const FormatSettings& settings_;
    const int periodsPerYear_;
    LoanTerms terms_;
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
