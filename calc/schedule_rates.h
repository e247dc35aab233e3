#pragma once

// The rates a schedule's interest runs at, payment by payment: the loan's own, then each rate
// change from the payment it falls at. Internal to calc/schedule.cpp.

#include <cstddef>
#include <optional>
#include <vector>

#include "calc/cents.h"
#include "calc/civil_date.h"
#include "calc/extended.h"
#include "calc/loan_changes.h"
#include "calc/period.h"

namespace plimsa {

struct Loan;

// A period's interest at one yearly rate.
class InterestRule {
  public:
    InterestRule(double annualRate, int periodsPerYear)
        : annualRate_(annualRate),
          rate_(annualRate),
          divisor_(periodsPerYear * 100),
          perPeriod_(rate_ / divisor_) {}

    // (balance x annual rate) / (100 x periods per year), rounded half away from zero. The
    // product with the periodic rate lies within a few units in the last place of that quotient,
    // so it rounds to the same cent unless it is next to a half; only there is the quotient
    // itself formed. This keeps the division off the chain from one balance to the next.
    Cents interestOn(Cents balance) const {
        const Checked exact(static_cast<Extended>(balance));
        const Extended product = (exact * perPeriod_).value();
        const auto nearest = static_cast<Cents>(nearestInteger(product));
        const Extended offHalf = 0.5L - std::fabs(product - static_cast<Extended>(nearest));
        if (offHalf > product * 0x1p-48L) [[likely]] {
            return nearest;
        }
        return interestNextToAHalf(balance);
    }

    // True when a period's interest, before its rounding to the cent, lies less than a cent
    // from the payment without being equal to it: only the whole cents a schedule pays keep the
    // payment from covering it.
    bool withinACentOfTheInterest(Cents balance, Cents payment) const {
        const Extended exact =
            ((Checked(static_cast<Extended>(balance)) * rate_) / divisor_).value();
        const Extended apart = std::fabs(exact - static_cast<Extended>(payment));
        return apart > 0 && apart < 1;
    }

    double annualRate() const { return annualRate_; }

  private:
    // The quotient itself, rounded: kept out of line so that the common case is inlined into
    // each walk.
    [[gnu::noinline]] Cents interestNextToAHalf(Cents balance) const {
        return roundToCents((Checked(static_cast<Extended>(balance)) * rate_) / divisor_);
    }

    double annualRate_;
    Checked rate_;
    Checked divisor_;
    Checked perPeriod_;
};

// The payment that repays `balance` over `payments` payments at `annualRate`, by the Calculate
// command's formula, rounded to the cent as the shown payment is; `current` where the formula
// fails.
Cents recomputedPayment(Cents balance, double annualRate, Period period, long long payments,
                        Cents current);

// The number of the first payment on or after `date`, with the first payment on `first`: 1 for
// a date on or before it. The payment dates are those of the schedule (calc/schedule.h).
long long firstPaymentOnOrAfter(const CivilDate& first, Period period, const CivilDate& date);

// A change of the plan at the payment it falls at.
struct PlacedRateChange {
    long long number = 0;
    double annualRate = 0.0;
    std::size_t planIndex = 0;
};

// The plan's changes in the order of their payments; a dated change only in a dated schedule.
struct PlacedRateChanges {
    std::vector<PlacedRateChange> changes;
    std::optional<long long> sharedPayment;  // a payment two changes fall at
};

PlacedRateChanges placeRateChanges(const Loan& loan);

// How the rate runs through one walk of a loan's payments, in order.
class RateCourse {
  public:
    // `lastNumberWithoutChanges`: the last payment of the loan without changes and extras, by
    // which a recomputed payment repays the balance.
    RateCourse(const Loan& loan, const PlacedRateChanges& placed,
               long long lastNumberWithoutChanges);
    // It keeps a reference to the changes: never to a temporary.
    RateCourse(const Loan&, PlacedRateChanges&&, long long) = delete;

    // Before payment `number`, owing `balance`: a change that falls there sets the rate in force
    // and, as the plan chooses, recomputes the payment, or leaves the loan's last payment free
    // (`lastNumber` 0). True when a change fell there.
    bool changeBefore(int number, Cents balance, Cents& payment, long long& lastNumber) {
        if (next_ == placed_.changes.size() || placed_.changes[next_].number != number) {
            return false;
        }
        applyNext(number, balance, payment, lastNumber);
        return true;
    }

    const InterestRule& rule() const { return *rule_; }

    // What each change did, and the rate of each payment.
    RateChangeOutcome outcome() const;

  private:
    void applyNext(int number, Cents balance, Cents& payment, long long& lastNumber);

    const Loan& loan_;
    const PlacedRateChanges& placed_;
    const long long lastNumberWithoutChanges_;
    std::vector<InterestRule> rules_;  // the loan's own, then one for each placed change
    const InterestRule* rule_;
    std::size_t next_ = 0;
    std::vector<RateChangeApplied> applied_;
};

}  // namespace plimsa
