#pragma once

// The payment schedule (amortization table) of a loan: every payment with its interest, its
// principal and the balance left, in exact whole cents, with totals and a yearly summary.
//
// The rules, as lenders apply them:
// - the periodic rate r is the annual rate / 100 / periods per year, as in the Calculate command;
// - the scheduled payment is the payment rounded to the cent (halves away from zero), as shown;
// - each period's interest is balance x r rounded to the cent, halves away from zero. It is
//   computed in extended precision as (balance x annual rate) / (100 x periods per year): the
//   same value as balance x r, but a product that is exactly half a cent in decimals stays an
//   exact half (a rate of 9 % monthly has no exact binary r = 0.0075);
// - principal = payment - interest; new balance = balance - principal; all exact integer cents;
// - every payment is the scheduled one but the last, which is the balance plus that period's
//   interest, so that the final balance is exactly 0. With the number of years given, the last
//   payment is number years x periods per year (the next whole number when that is fractional),
//   or an earlier one once the scheduled payment covers the balance plus its interest. With the
//   years solved for, payments go on until the balance is cleared, the last one smaller;
// - extra payments (calc/extra_payments.h) add to a payment what is due of them, but never more
//   than the balance and that period's interest less the regular part: the payment that clears
//   the loan is the last. Under ExtraEffect::LowerPayment the scheduled payment becomes, after
//   each payment with a yearly extra or a lump sum that leaves a balance, the Calculate
//   command's payment for that balance over the payments the loan without extras has left,
//   rounded to the cent; the loan's last payment is then no later than without extras;
// - terms the Calculate command refuses, a payment that does not cover the first period's
//   interest, more than 100,000 payments, or amounts of a trillion or more give a message
//   instead of rows.
//
// Payment dates, when a first payment date is given: every 7 days (weekly), every 14 days
// (fortnightly), or the first date's day of each later month, held to the month's last day
// (31 January, 28/29 February, 31 March).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/cents.h"
#include "calc/civil_date.h"
#include "calc/extra_payments.h"
#include "calc/format_settings.h"
#include "calc/limits.h"
#include "calc/loan_changes.h"
#include "calc/period.h"

namespace plimsa {

struct TermFault;

// The two ways to show a schedule: every payment, or one line per year.
enum class ScheduleView { Payments, Yearly };

// The terms a schedule is built from, as plain numbers.
struct Loan {
    double amountUnits = 0.0;   // in currency units; rounded to the cent for the schedule
    double annualRate = 0.0;    // percent: 7.5 means 7.5 % a year
    double paymentUnits = 0.0;  // per period, in currency units; rounded to the cent likewise
    // Given: the last payment is number years x periods per year. None: the years were solved
    // for, and payments go on until the balance is cleared.
    std::optional<double> years;
    Period period = Period::Monthly;
    std::optional<CivilDate> firstPaymentDate;
    // What the borrower pays beyond the scheduled payments (calc/extra_payments.h).
    ExtraPayments extras{};
    // New rates from a payment on, and the fees beside the payments (calc/loan_changes.h).
    RateChanges rateChanges{};
    Fees fees{};

    friend bool operator==(const Loan&, const Loan&) = default;
};

// The money of a stretch of consecutive payments: one payment, a year's, all of them, or those
// made so far. What was paid is its interest plus its principal.
struct ScheduleAmounts {
    Cents paid = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents balance = 0;  // still owed after the stretch's last payment
    Cents extra = 0;    // of what was paid, the part beyond the regular payments

    // The stretch followed by the next payments: their money adds up, their balance is the one
    // left.
    void extendBy(const ScheduleAmounts& next) {
        paid += next.paid;
        interest += next.interest;
        principal += next.principal;
        balance = next.balance;
        extra += next.extra;
    }

    friend bool operator==(const ScheduleAmounts&, const ScheduleAmounts&) = default;
};

struct ScheduleRow {
    int number = 0;                 // 1, 2, ...
    std::optional<CivilDate> date;  // set when the loan has a first payment date
    ScheduleAmounts amounts;        // of this payment

    friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};

// One year of payments: 12 months, 26 fortnights or 52 weeks; the last year may be shorter.
struct ScheduleYear {
    int year = 0;          // 1, 2, ...
    int firstPayment = 0;  // numbers of its first and last payment
    int lastPayment = 0;
    std::optional<CivilDate> firstDate;  // dates of those payments, when dated
    std::optional<CivilDate> lastDate;
    ScheduleAmounts amounts;  // of its payments

    friend bool operator==(const ScheduleYear&, const ScheduleYear&) = default;
};

struct Schedule {
    Loan loan;  // the terms as read
    Cents amountCents = 0;
    Cents scheduledPaymentCents = 0;
    std::vector<ScheduleRow> rows;
    ScheduleAmounts totals;  // of every payment: the principal is the amount, the balance 0
    std::vector<ScheduleYear> years;
    // Set when the loan carries extra payments: what they saved, against the same loan without
    // them.
    std::optional<ExtraOutcome> extras{};
    // Set when the loan carries rate changes: what each did, and the rate of each payment.
    std::optional<RateChangeOutcome> rateChanges{};
    // Set when the loan carries fees: its cost with them, and the annual percentage rate.
    std::optional<LoanCost> cost{};
};

// A schedule, or the one sentence for the program's message box that says why there is none.
struct ScheduleOutcome {
    std::optional<Schedule> schedule;
    std::string message;  // empty when there is a schedule
};

// Builds the schedule of plain terms. The windows and plimsa-calc pass it a loan from
// loanFromEntries, which the Calculate command's check has passed, and a date from their own
// date parsing; it still takes any terms and never throws, and gives the message of the first
// fault instead of rows:
// - terms the Calculate command refuses: that command's message for the first failing entry
//   (firstTermFault; the years are not checked when solved for): messages::kAmount, kRate,
//   kPayment, kYears;
// - kTooLarge; kBadDate for a first payment date that is no real date of the years 1 to 9999,
//   the calendar the payment dates are counted in;
// - kAmountBelowCent; kTooManyPayments for the years given; kNeverRepaid, or kNeverRepaidByACent
//   when the payment falls short only because both it and the first period's interest are paid
//   in whole cents; kTooManyPayments while the rows are counted;
// - for the loan's extras, firstExtraFault's message.
// A plan whose amounts are all zero changes nothing: the schedule then has no `extras`.
// `settings` word the numbers a message quotes (a payment, a rate).
ScheduleOutcome buildSchedule(const Loan& loan, const FormatSettings& settings = FormatSettings{});

// The Calculate command's check of the loan's terms (calc/loan_check.h), the years left out when
// they were solved for.
std::optional<TermFault> firstTermFault(const Loan& loan);

}  // namespace plimsa
