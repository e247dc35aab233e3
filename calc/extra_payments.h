#pragma once

// Extra payments: what a borrower pays beyond the scheduled payment, and what that saves.
//
// Three kinds, in any combination, each amount zero or more:
// - with every payment from payment number k on;
// - once a year, with payment p of each year of the loan (payments p, p + n, p + 2n, ... with n
//   payments a year);
// - lump sums, each at a payment number or, in a dated schedule, at the first payment on or
//   after a date.
// An extra never pays more than the balance and that period's interest: the payment that clears
// the loan is the last. What the extras do is the borrower's choice: the loan ends sooner (the
// scheduled payment stays), or the payment falls after each yearly extra or lump sum so that the
// loan still ends with its last payment without extras.
//
// The schedule applies them (calc/schedule.h, Loan::extras); here are the plan, its reading from
// the savings against the same loan without extras. Its reading from the texts a user types is in
// calc/extra_payments_reading.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/cents.h"
#include "calc/civil_date.h"
#include "calc/format_settings.h"
#include "calc/limits.h"
#include "calc/period.h"

namespace plimsa {

// Whether an extra can be made at payment `number`: 1 to the largest schedule's last.
bool isExtraPaymentNumber(int number);
// Whether the yearly extra can be made with payment `number` of each year.
bool isPaymentOfAYear(int number, Period period);

enum class ExtraEffect { ShortenTerm, LowerPayment };

struct LumpSum {
    // A payment number (1 to 100,000), or a date: the first payment on or after it.
    std::variant<int, CivilDate> at = 1;
    Cents amount = 0;

    friend bool operator==(const LumpSum&, const LumpSum&) = default;
};

struct ExtraPayments {
    Cents everyPayment = 0;
    int everyPaymentFrom = 1;  // the first payment that carries it
    Cents everyYear = 0;
    // Which payment of each year carries the yearly extra, 1 to the payments in a year; none:
    // the year's last.
    std::optional<int> everyYearAt{};
    std::vector<LumpSum> lumpSums{};
    ExtraEffect effect = ExtraEffect::ShortenTerm;

    // True when any amount is above zero: only then does a schedule carry extras.
    bool any() const;
    // The payment of each year that carries the yearly extra: the one chosen, or the year's last.
    int paymentOfTheYear(Period period) const;

    friend bool operator==(const ExtraPayments&, const ExtraPayments&) = default;
};

// A stretch of time in whole payments: years and months for monthly payments, years and weeks
// for weekly and fortnightly ones.
struct PaymentTime {
    int years = 0;
    int months = 0;
    int weeks = 0;

    friend bool operator==(const PaymentTime&, const PaymentTime&) = default;
};

PaymentTime timeOfPayments(int payments, Period period);

// Why the payment stayed the same under ExtraEffect::LowerPayment. It falls only after a
// payment that carries a yearly extra or a lump sum and leaves a balance; an extra with every
// payment ends the loan sooner instead.
enum class PaymentKept {
    EveryPaymentOnly,   // the plan has no yearly extra or lump sum
    NoneBeforeTheLast,  // none of them was paid before the loan's last payment
};

// What the extras save against the same loan without them.
struct ExtraSavings {
    Cents interest = 0;                   // interest not paid
    int payments = 0;                     // payments fewer
    PaymentTime time{};                   // the time those payments take
    std::optional<CivilDate> lastDate{};  // the last payment's date, in a dated schedule
    // Under ExtraEffect::LowerPayment, once the payment has fallen: the payment after the last
    // change.
    std::optional<Cents> payment{};
    // Under ExtraEffect::LowerPayment when it has not: why.
    std::optional<PaymentKept> paymentKept{};
    Cents extraPaid = 0;  // all that the extras paid, beyond the regular payments

    friend bool operator==(const ExtraSavings&, const ExtraSavings&) = default;
};

// What the extras did in a schedule that carries them.
struct ExtraOutcome {
    ExtraSavings savings{};
    // The balance left after each payment of the same loan without extras, for comparison.
    std::vector<Cents> balancesWithout{};
    // Whether each kind, and each lump sum in the plan's order, paid anything: an extra at a
    // payment the loan never reaches, or one at a date in a schedule without dates, does not.
    bool everyPaymentPaid = false;
    bool everyYearPaid = false;
    std::vector<bool> lumpSumsPaid{};

    friend bool operator==(const ExtraOutcome&, const ExtraOutcome&) = default;
};

// The entries of the plan, by which a fault is named.
enum class ExtraField {
    EveryPayment,
    EveryPaymentFrom,
    EveryYear,
    EveryYearAt,
    LumpSumAt,
    LumpSumAmount,
};

// A value of the plan out of its range: its entry (`lumpSum`, the index in the plan's lump sums,
// for theirs) and why.
struct ExtraRangeFault {
    ExtraField field = ExtraField::EveryPayment;
    std::size_t lumpSum = 0;
    std::string reason{};
    bool endsThePlan = false;  // nothing after this entry is judged
};

// How a fault quotes the entry it is about: as typed, or as the plan holds it.
using ExtraEntryQuote = std::function<std::string(ExtraField field, std::size_t lumpSum)>;

// The one judgement of a plan's ranges, every fault in the entries' order: amounts from 0 to
// below a trillion, payment numbers from 1 to the largest schedule's last, the payment of the
// year within a year, dates a schedule can hold, at most kMaxLumpSums lump sums (the fault at
// the first one past them, whose lump sums are not judged).
std::vector<ExtraRangeFault> extraRangeFaults(const ExtraPayments& extras, Period period,
                                              const ExtraEntryQuote& quote);

// The first of them, quoting the plan's values; nothing for a plan the schedule can apply.
std::optional<std::string> firstExtraFault(const ExtraPayments& extras, Period period);

}  // namespace plimsa
