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
// - a payment that does not cover the first period's interest, more than 100,000 payments, or
//   amounts of a trillion or more give a message instead of rows.
//
// Payment dates, when a first payment date is given: every 7 days (weekly), every 14 days
// (fortnightly), or the first date's day of each later month, held to the month's last day
// (31 January, 28/29 February, 31 March).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/civil_date.h"
#include "calc/entries.h"
#include "calc/extended.h"
#include "calc/format_settings.h"

namespace plimsa {

// The two ways to show a schedule: every payment, or one line per year.
enum class ScheduleView { Payments, Yearly };

// Money of the schedule in hundredths of the currency unit.
using Cents = std::int64_t;

inline constexpr int kMaxSchedulePayments = 100000;

// The terms a schedule is built from, as plain numbers.
struct Loan {
    double amountUnits = 0.0;   // in currency units; rounded to the cent for the schedule
    double annualRate = 0.0;    // percent: 7.5 means 7.5 % a year; 0 allowed (no interest)
    double paymentUnits = 0.0;  // per period, in currency units; rounded to the cent likewise
    // Given: the last payment is number years x periods per year. None: the years were solved
    // for, and payments go on until the balance is cleared.
    std::optional<double> years;
    Period period = Period::Monthly;
    std::optional<CivilDate> firstPaymentDate;

    friend bool operator==(const Loan&, const Loan&) = default;
};

// The money of a stretch of consecutive payments: one payment, a year's, all of them, or those
// made so far. What was paid is its interest plus its principal.
struct ScheduleAmounts {
    Cents paid = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents balance = 0;  // still owed after the stretch's last payment

    // The stretch followed by the next payments: their money adds up, their balance is the one
    // left.
    void extendBy(const ScheduleAmounts& next) {
        paid += next.paid;
        interest += next.interest;
        principal += next.principal;
        balance = next.balance;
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
};

// A schedule, or the one sentence for the program's message box that says why there is none.
struct ScheduleOutcome {
    std::optional<Schedule> schedule;
    std::string message;  // empty when there is a schedule
};

// Builds the schedule of plain terms. Never throws; terms that make no schedule give the message
// of the first fault: messages::kAmount, kRateRange, kPayment, kYears (given but not above 0),
// kTooLarge, kBadDate, kAmountBelowCent, kTooManyPayments, kNeverRepaid.
ScheduleOutcome buildSchedule(const Loan& loan);

// The loan as the fields show it after a successful Calculate, read as the Calculate command
// reads them: amount, rate and payment by the stripped reading, the years by the plain reading,
// each stored as double. The years count as given unless the years were solved for (that choice,
// or no choice). Nothing when a field the schedule needs is empty, no number, or fails the
// Calculate command's check: the fields then hold no complete, calculated loan.
std::optional<Loan> loanFromEntries(const Entries& entries, const FormatSettings& settings);

// loanFromEntries and buildSchedule together; messages::kNoLoan when there is no loan.
ScheduleOutcome scheduleFromEntries(const Entries& entries, const FormatSettings& settings,
                                    std::optional<CivilDate> firstPaymentDate = std::nullopt);

// An amount of cents as a plain number with a "." and two decimals ("1234.56", "-0.05"), for
// CSV and JSON; and as the value the display formats take (currencyFormat).
std::string centsText(Cents cents);
Extended centsValue(Cents cents);
// An amount of cents in the currency format, as the tables show it.
std::string centsFormat(Cents cents, const FormatSettings& settings);

namespace messages {
inline constexpr const char* kNoLoan =
    "Calculate a loan first: the payment schedule needs its amount, interest rate, payment and "
    "number of years.";
inline constexpr const char* kNeverRepaid =
    "The payment does not cover the interest of the first period, so the loan would never be "
    "repaid.";
inline constexpr const char* kTooManyPayments =
    "The payment schedule would have more than 100,000 payments.";
inline constexpr const char* kTooLarge =
    "The loan amount and the payment must be less than 1,000,000,000,000 for a payment "
    "schedule.";
inline constexpr const char* kAmountBelowCent = "The loan amount must be at least 0.01.";
inline constexpr const char* kBadDate =
    "The first payment date must be a real date of the years 1 to 9999.";
inline constexpr const char* kRateRange = "Interest rate must be at least zero and less than 100%.";
}  // namespace messages

}  // namespace plimsa
