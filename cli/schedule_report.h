#pragma once

// The payment schedule as plimsa-calc writes it: a table in the user's currency format, or JSON
// values. (CSV: calc/schedule_csv.h.)

#include <nlohmann/json.hpp>
#include <string>

#include "calc/format_settings.h"
#include "calc/schedule.h"

namespace plimsa::cli {

// Aligned columns (every payment or every year, with the dates when the schedule has them),
// then a line of totals; with extra payments, what they save and those that paid nothing; with
// rate changes, what each did.
std::string scheduleTable(const Schedule& schedule, ScheduleView view,
                          const FormatSettings& settings);

// One object per payment or year, with numbers as JSON numbers and dates as text.
nlohmann::ordered_json scheduleJson(const Schedule& schedule, ScheduleView view);
nlohmann::ordered_json scheduleTotalsJson(const Schedule& schedule);
// The extra payments as read: amounts as numbers, a lump sum's place as its payment number or
// its date's text, the effect as "shorten-term" or "lower-payment".
nlohmann::ordered_json extrasJson(const ExtraPayments& extras);
// What the extras of a schedule that carries them save: "interest", with "extraPaid" (all the
// extras paid), "payments", "time" (years and months, or years and weeks), "lastDate", the
// lowered "payment" (null when none) and, where the payment was to fall and did not,
// "paymentKept": "every-payment-only" or "none-before-the-last" (null otherwise).
nlohmann::ordered_json savingsJson(const Schedule& schedule);
// The rate changes as read, each with its place ("at": its payment number or its date's text)
// and its "rate" in percent, and what it did in `schedule`: "tookEffect", "fromPayment" and the
// recomputed "payment" (each false or null without a schedule, or where it did not).
nlohmann::ordered_json rateChangesJson(const RateChanges& changes, const Schedule* schedule);

// Cents as a JSON number: the double nearest to the amount, which prints as its two decimals.
double jsonMoney(Cents cents);

}  // namespace plimsa::cli
