#pragma once

// The extra payments as the schedule applies them, payment by payment. Internal to
// calc/schedule.cpp.

#include <cstddef>
#include <optional>
#include <vector>

#include "calc/cents.h"
#include "calc/civil_date.h"
#include "calc/extra_payments.h"
#include "calc/schedule.h"

namespace plimsa {

// The extras of a plan payment by payment, in the order of the payments: which are due with
// each, and which of them paid anything.
class ExtraWalk {
  public:
    // What is due with a payment beyond the regular part, before the cap at what is owed.
    struct Due {
        Cents total = 0;
        bool lowersPayment = false;  // a yearly extra or a lump sum is among it
    };

    ExtraWalk(const ExtraPayments& plan, Period period);

    // The extras due with payment `number`, made on `date` (null without dates): called once
    // for each payment, in order. A lump sum at a date comes with the first payment on or after
    // it.
    Due dueWith(int number, const CivilDate* date);

    // The extras last due paid `cents` of themselves.
    void paid(Cents cents);

    void recordIn(ExtraOutcome& outcome) const;

  private:
    const ExtraPayments& plan_;
    const int periodsPerYear_;
    const int yearlyAt_;
    // The lump sums above zero, in the order they fall due.
    std::vector<std::size_t> byNumber_;
    std::vector<std::size_t> byDate_;
    std::size_t nextByNumber_ = 0;
    std::size_t nextByDate_ = 0;
    // The extras due with the payment last asked about.
    bool everyPaymentNow_ = false;
    bool everyYearNow_ = false;
    std::vector<std::size_t> lumpSumsNow_;
    bool everyPaymentPaid_ = false;
    bool everyYearPaid_ = false;
    std::vector<bool> lumpSumsPaid_;
};

// How a schedule with extras runs: the plan, and under ExtraEffect::LowerPayment the last
// payment number of the same loan without extras, by which every lowered payment repays the
// balance.
class ExtraRun {
  public:
    ExtraRun(const Loan& loan, long long lastNumberWithout);

    // Adds to a payment the extras due with it, but never more than `owed`: the balance and the
    // period's interest.
    void applyExtras(ScheduleAmounts& amounts, int number, const CivilDate* date, Cents owed);

    // The payment after payment `number`, which left `balance`: under Lower the payment, after a
    // yearly extra or a lump sum paid, the Calculate command's payment for that balance at the
    // yearly rate in force over the payments the loan without extras has left.
    Cents paymentAfter(int number, Cents balance, Cents payment, double annualRate);

    // The payment after its last change; none when it never fell.
    std::optional<Cents> loweredPayment() const { return loweredPayment_; }

    void recordIn(ExtraOutcome& outcome) const { walk_.recordIn(outcome); }

  private:
    const Loan& loan_;
    ExtraWalk walk_;
    std::optional<long long> lastNumberWithout_;
    std::optional<Cents> loweredPayment_;
    bool lowersNow_ = false;  // the last payment's extras may lower the payment
};

}  // namespace plimsa
