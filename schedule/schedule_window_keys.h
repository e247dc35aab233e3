#pragma once

// What the schedule window keeps in the per-user store, each name and code written once: its
// place and size (schedule_placement.cpp) and its choices (schedule_window_store.cpp) share the
// group. A name or code never changes, or what earlier versions kept reads as the default.

#include <QString>
#include <array>
#include <string>

#include "calc/extra_payments_reading.h"
#include "calc/loan_changes_reading.h"

namespace plimsa::schedule_keys {

inline constexpr QLatin1StringView kGroup("ScheduleWindow");

// The view: kYearly for a line per year, otherwise a line per payment.
inline constexpr QLatin1StringView kView("View");
inline constexpr QLatin1StringView kPayments("Payments");
inline constexpr QLatin1StringView kYearly("Yearly");

// The first payment's date as YYYY-MM-DD, empty for none.
inline constexpr QLatin1StringView kFirstDate("FirstDate");
// The folder a CSV was last saved to: where the save dialog opens.
inline constexpr QLatin1StringView kCsvFolder("CsvFolder");

// The extra payments' texts, read and written by one loop over this table.
struct ExtraTextKey {
    QLatin1StringView key;
    std::string ExtraPaymentsText::*text;
};
inline constexpr std::array<ExtraTextKey, 4> kExtraTexts = {{
    {QLatin1StringView("ExtraEveryPayment"), &ExtraPaymentsText::everyPayment},
    {QLatin1StringView("ExtraEveryPaymentFrom"), &ExtraPaymentsText::everyPaymentFrom},
    {QLatin1StringView("ExtraEveryYear"), &ExtraPaymentsText::everyYear},
    {QLatin1StringView("ExtraEveryYearAt"), &ExtraPaymentsText::everyYearAt},
}};
// The lump sums: an array whose rows hold a place and an amount.
inline constexpr QLatin1StringView kLumpSums("ExtraLumpSums");
inline constexpr QLatin1StringView kLumpSumAt("At");
inline constexpr QLatin1StringView kLumpSumAmount("Amount");
// What the extras do: kLowerPayment, otherwise they shorten the term.
inline constexpr QLatin1StringView kExtraEffect("ExtraEffect");
inline constexpr QLatin1StringView kShortenTerm("ShortenTerm");
inline constexpr QLatin1StringView kLowerPayment("LowerPayment");
// Whether the extra payments' part is open: kYes, otherwise closed.
inline constexpr QLatin1StringView kExtrasShown("ExtrasShown");
inline constexpr QLatin1StringView kYes("1");
inline constexpr QLatin1StringView kNo("0");

// The rate changes: an array whose rows hold a place and a rate; the fees; what a change does
// (kKeepPayment, otherwise the payment is recomputed); whether their part is open (kYes). Always
// in the portable form: no earlier version kept them.
inline constexpr QLatin1StringView kRateChanges("RateChanges");
inline constexpr QLatin1StringView kRateChangeAt("At");
inline constexpr QLatin1StringView kRateChangeRate("Rate");
inline constexpr QLatin1StringView kStartFee("StartFee");
inline constexpr QLatin1StringView kPaymentFee("PaymentFee");
inline constexpr QLatin1StringView kRateChangeEffect("RateChangeEffect");
inline constexpr QLatin1StringView kRecomputePayment("RecomputePayment");
inline constexpr QLatin1StringView kKeepPayment("KeepPayment");
inline constexpr QLatin1StringView kLoanChangesShown("LoanChangesShown");

// The plan's entries are kept in the form every region reads alike (calc/extra_payments_form.h);
// a store without this mark holds them as typed, in the region's writing of the time.
inline constexpr QLatin1StringView kPlanForm("PlanForm");
inline constexpr QLatin1StringView kPortablePlan("2");

}  // namespace plimsa::schedule_keys
