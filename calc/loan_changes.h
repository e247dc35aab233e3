#pragma once

// The loan's other changes beside the extra payments: new yearly rates from a payment on, and
// the fees the borrower pays beside the payments.
//
// - A rate change names the payment from which its rate applies: a payment number (2 or later),
//   or, in a dated schedule, the first payment on or after a date. From there each payment's
//   interest is the balance times (rate / 100 / payments per year), rounded to the cent as any
//   payment's interest is. The rate is used as typed, and lies where the Calculate command
//   accepts one: above 0 and below 100.
// - What a change does to the payment is one choice for the whole loan: the payment is
//   recomputed just before the change by the Calculate command's formula over the balance then
//   owed, the new rate and the payments the loan without changes and extras has left (the loan
//   still ends with that last payment); or the payment stays and the term moves, the loan
//   running until repaid.
// - A fee at the start and a fee with every payment change no row of the schedule: they add to
//   the cost, and to the annual percentage rate (calc/apr.h).
//
// The schedule applies them (calc/schedule.h, Loan::rateChanges and Loan::fees); here are the
// plan and the judgement of its ranges.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/cents.h"
#include "calc/civil_date.h"

namespace plimsa {

inline constexpr int kMaxRateChanges = 100;

// Whether a rate change can apply from payment `number`: 2 to the largest schedule's last, since
// the loan's own rate applies to payment 1.
bool isRateChangePaymentNumber(int number);

enum class RateChangeEffect { RecomputePayment, KeepPayment };

struct RateChange {
    // A payment number (2 to 100,000), or a date: the first payment on or after it.
    std::variant<int, CivilDate> at = 2;
    double annualRate = 0.0;  // percent, as typed: 7.5 means 7.5 % a year

    friend bool operator==(const RateChange&, const RateChange&) = default;
};

struct RateChanges {
    std::vector<RateChange> changes{};
    RateChangeEffect effect = RateChangeEffect::RecomputePayment;

    bool any() const { return !changes.empty(); }

    friend bool operator==(const RateChanges&, const RateChanges&) = default;
};

struct Fees {
    Cents atStart = 0;     // paid when the loan starts, not from the amount lent
    Cents perPayment = 0;  // paid with every payment, not against the balance

    bool any() const { return atStart > 0 || perPayment > 0; }

    friend bool operator==(const Fees&, const Fees&) = default;
};

// What one change of the plan did in a schedule, in the plan's order.
struct RateChangeApplied {
    // The payment from which its rate applied; none when the loan ended before it, or when it
    // is dated and the schedule is not.
    std::optional<int> fromPayment{};
    // Under RateChangeEffect::RecomputePayment, the payment from there on.
    std::optional<Cents> payment{};

    friend bool operator==(const RateChangeApplied&, const RateChangeApplied&) = default;
};

// The rate in force from a payment on, for the rate of each row.
struct RateSpan {
    int fromPayment = 1;
    double annualRate = 0.0;

    friend bool operator==(const RateSpan&, const RateSpan&) = default;
};

struct RateChangeOutcome {
    std::vector<RateChangeApplied> changes{};  // one for each change of the plan
    // The loan's rate from payment 1, then each change that took effect, by payment.
    std::vector<RateSpan> spans{};

    // The yearly rate in force for payment `number`.
    double rateAt(int number) const;

    friend bool operator==(const RateChangeOutcome&, const RateChangeOutcome&) = default;
};

// What the loan costs with its fees.
struct LoanCost {
    Cents fees = 0;       // the start fee and every payment's fee
    Cents totalCost = 0;  // all that was paid, and the fees
    // The annual percentage rate, in percent; none when the amount less the start fee is not
    // above zero.
    std::optional<double> apr{};

    friend bool operator==(const LoanCost&, const LoanCost&) = default;
};

// The entries of the changes, by which a fault is named.
enum class LoanChangeField { RateChangeAt, RateChangeRate, StartFee, PaymentFee };

// A value out of its range: its entry (`rateChange`, the index in the plan's changes, for
// theirs) and why.
struct LoanChangeRangeFault {
    LoanChangeField field = LoanChangeField::RateChangeAt;
    std::size_t rateChange = 0;
    std::string reason{};
    bool endsThePlan = false;  // nothing after this entry is judged
};

// How a fault quotes the entry it is about: as typed, or as the plan holds it.
using LoanChangeQuote = std::function<std::string(LoanChangeField field, std::size_t rateChange)>;

// The one judgement of the changes' ranges, every fault in the entries' order: payment numbers
// from 2 to the largest schedule's last, dates a schedule can hold, rates above 0 and below 100,
// no two changes at the same payment number, fees from 0 to below a trillion, at most
// kMaxRateChanges changes (the fault at the first one past them).
std::vector<LoanChangeRangeFault> loanChangeRangeFaults(const RateChanges& changes,
                                                        const Fees& fees,
                                                        const LoanChangeQuote& quote);

// The first of them, quoting the plan's values; nothing for changes the schedule can apply.
std::optional<std::string> firstLoanChangeFault(const RateChanges& changes, const Fees& fees);

}  // namespace plimsa
