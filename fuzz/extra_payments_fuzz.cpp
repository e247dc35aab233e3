// Extra payments, and rate changes and fees: any texts give a plan or known faults, each named
// with its entry; a plan of extras read keeps its ranges and reads the same once kept in the
// store's portable form; the schedule of a loan with that plan keeps the rules of extra payments.
// Every row is paid as interest plus principal, its extra part no more than what it paid nor
// more than the plan sets at that payment, and exactly that before the last payment; the
// balance falls by the principal, never below 0, and ends at 0; the totals and years add up the
// extra parts too. Shortening the term gives no more payments and no more interest than the same
// loan without extras, and the savings (the extra paid in all among them) and the balances
// without extras are that loan's.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/extra_payments_form.h"
#include "calc/extra_payments_reading.h"
#include "calc/loan_changes_reading.h"
#include "calc/messages.h"
#include "calc/schedule.h"
#include "calc/strict_number.h"
#include "oracle.h"
#include "schedule_messages.h"
#include "tests/support/format_settings.h"

namespace plimsa::fuzz {
namespace {

constexpr Cents kTrillionCents = 100'000'000'000'000;

// The rest of the input as lines: the four texts of the kinds, then one lump sum a line as
// "place=amount" (split at the first "=").
ExtraPaymentsText textsFrom(std::string_view rest, ExtraEffect effect) {
    std::vector<std::string> lines;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
    }
    lines.resize(std::max<std::size_t>(lines.size(), 4));
    ExtraPaymentsText text{lines[0], lines[1], lines[2], lines[3], {}, effect};
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const auto equals = lines[i].find('=');
        text.lumpSums.push_back(
            equals == std::string::npos
                ? LumpSumText{lines[i], ""}
                : LumpSumText{lines[i].substr(0, equals), lines[i].substr(equals + 1)});
    }
    return text;
}

// The message is the template's with any text in place of its "%1".
bool fills(const std::string& message, const Message& known) {
    const std::string_view text = known.text;
    const auto hole = text.find("%1");
    if (hole == std::string_view::npos) {
        return message == text;
    }
    const std::string_view before = text.substr(0, hole);
    const std::string_view after = text.substr(hole + 2);
    return message.size() >= before.size() + after.size() && message.starts_with(before) &&
           message.ends_with(after);
}

// A fault of the plan's reading: one of its own sentences, the text it quotes cut short.
bool isExtrasReason(const std::string& reason, Period period, const FormatSettings& settings) {
    const std::string notAnAmount =
        "'%1' is not an amount, such as " + amountExample(settings) + ".";
    for (const Message& known :
         {messages::kExtraNegative, messages::kExtraTooLarge, messages::kLumpSumWithoutPlace,
          messages::kTooManyLumpSums, messages::kExtraPaymentNumber, messages::kLumpSumPlace,
          messages::kEntryTooManyDecimals, Message{"", notAnAmount.c_str()}}) {
        if (fills(reason, known)) {
            return reason.size() < 400;
        }
    }
    return reason ==
           withArguments(messages::kExtraYearlyAt, {std::to_string(periodsPerYear(period))});
}

// Every fault is named with its entry, a lump sum's with its row; the reading's message is the
// first.
void checkFaults(const ExtraPaymentsReading& reading, const ExtraPaymentsText& text, Period period,
                 const FormatSettings& settings) {
    expect(!reading.faults.empty() && reading.message == reading.faults.front().message,
           "no plan without the first fault as its message");
    for (const ExtraFault& fault : reading.faults) {
        expect(isExtrasReason(fault.reason, period, settings),
               "an unknown fault: " + shown(fault.reason));
        expect(fault.message == extraFieldCaption(fault.field, fault.lumpSum) + ": " + fault.reason,
               "a fault not named with its entry: " + shown(fault.message));
        const bool lumpSum =
            fault.field == ExtraField::LumpSumAt || fault.field == ExtraField::LumpSumAmount;
        expect(!lumpSum || fault.lumpSum < text.lumpSums.size(), "a fault in no row");
    }
}

// The store's reading: the texts kept in the portable form and read back in the region's
// writing give the same plan, or faults again, whatever they hold; and any texts at all, read as
// a store of that form, give a plan or faults.
void checkKeptPlan(const ExtraPaymentsText& text, const ExtraPaymentsReading& reading,
                   Period period, const FormatSettings& settings) {
    const auto writeDate = [](const CivilDate& date) { return isoDateText(date); };
    const ExtraPaymentsText back = regionalExtraPaymentsText(
        portableExtraPaymentsText(text, settings, parseIsoDate), settings, writeDate);
    const ExtraPaymentsReading again = readExtraPayments(back, period, settings);
    expect(again.extras == reading.extras, "a plan changed by keeping it");
    const ExtraPaymentsReading stored =
        readExtraPayments(regionalExtraPaymentsText(text, settings, writeDate), period, settings);
    expect(stored.extras.has_value() == stored.faults.empty(),
           "a stored plan neither read nor faulted");
}

void checkPlan(const ExtraPayments& plan, const ExtraPaymentsText& text, Period period) {
    const auto amount = [](Cents cents) { return cents >= 0 && cents < kTrillionCents; };
    const auto number = [](int payment) { return payment >= 1 && payment <= kMaxSchedulePayments; };
    expect(amount(plan.everyPayment) && amount(plan.everyYear), "an amount out of range read");
    expect(number(plan.everyPaymentFrom), "a first payment out of range read");
    expect(!plan.everyYearAt ||
               (*plan.everyYearAt >= 1 && *plan.everyYearAt <= periodsPerYear(period)),
           "a payment of the year out of range read");
    // A row with neither a place nor an amount is no lump sum.
    const auto blank = [](const std::string& part) {
        return part.find_first_not_of(" \t") == std::string::npos;
    };
    const auto rows = std::count_if(
        text.lumpSums.begin(), text.lumpSums.end(),
        [&blank](const LumpSumText& lump) { return !blank(lump.at) || !blank(lump.amount); });
    expect(plan.lumpSums.size() == static_cast<std::size_t>(rows) &&
               plan.lumpSums.size() <= kMaxLumpSums,
           "lump sums lost or too many read");
    for (const LumpSum& lump : plan.lumpSums) {
        expect(amount(lump.amount), "a lump sum out of range read");
        if (const auto* at = std::get_if<int>(&lump.at)) {
            expect(number(*at), "a lump sum's payment out of range read");
        } else {
            expect(isValidDate(std::get<CivilDate>(lump.at)), "a lump sum's date that is no date");
        }
    }
    expect(!text.everyPaymentFrom.empty() || plan.everyPaymentFrom == 1,
           "no first payment not read as the first");
    // A number's entry of spaces alone, of any kind the region may write, is left empty.
    const auto spacesOnly = [](std::string entry) {
        for (const std::string_view space : {"\u00A0", "\u202F", " ", "\t"}) {
            for (auto at = entry.find(space); at != std::string::npos; at = entry.find(space)) {
                entry.erase(at, space.size());
            }
        }
        return entry.empty();
    };
    expect(spacesOnly(text.everyYearAt) == !plan.everyYearAt,
           "the year's payment lost or invented");
    expect(plan.effect == text.effect, "the effect not kept");
}

// What the plan sets at a row: each kind whose payment it is. Of them, only the yearly extra and
// the lump sums may lower the payment.
struct PlannedExtra {
    Cents everyPayment = 0;
    Cents lowering = 0;

    Cents total() const { return everyPayment + lowering; }
};

PlannedExtra plannedExtra(const ExtraPayments& plan, const Schedule& schedule, std::size_t index) {
    const ScheduleRow& row = schedule.rows[index];
    const int n = periodsPerYear(schedule.loan.period);
    PlannedExtra planned;
    planned.everyPayment = row.number >= plan.everyPaymentFrom ? plan.everyPayment : 0;
    if ((row.number - 1) % n + 1 == plan.everyYearAt.value_or(n)) {
        planned.lowering += plan.everyYear;
    }
    for (const LumpSum& lump : plan.lumpSums) {
        if (const auto* at = std::get_if<int>(&lump.at)) {
            planned.lowering += *at == row.number ? lump.amount : 0;
        } else if (row.date) {
            // The first payment on or after the date.
            const CivilDate& date = std::get<CivilDate>(lump.at);
            const bool after = index == 0 || *schedule.rows[index - 1].date < date;
            planned.lowering += *row.date >= date && after ? lump.amount : 0;
        }
    }
    return planned;
}

void checkSchedule(const Schedule& schedule, const Schedule& without) {
    const ExtraPayments& plan = schedule.loan.extras;
    expect(schedule.extras.has_value(), "a schedule with extras that does not carry them");
    const ExtraOutcome& outcome = *schedule.extras;
    Cents balance = schedule.amountCents;
    ScheduleAmounts totals;
    for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
        const ScheduleAmounts& row = schedule.rows[i].amounts;
        const bool last = i + 1 == schedule.rows.size();
        expect(row.paid == row.interest + row.principal, "a payment not interest plus principal");
        expect(row.extra >= 0 && row.extra <= row.paid, "an extra part outside the payment");
        const Cents planned = plannedExtra(plan, schedule, i).total();
        expect(last ? row.extra <= planned : row.extra == planned,
               "an extra part other than the plan's at its payment");
        // The regular part is the scheduled payment; under Lower the payment it changes only right
        // after a yearly extra or a lump sum (and may rise where the years given were too few for
        // the payment).
        const Cents regular = row.paid - row.extra;
        if (!last) {
            const Cents before =
                i == 0 ? schedule.scheduledPaymentCents
                       : schedule.rows[i - 1].amounts.paid - schedule.rows[i - 1].amounts.extra;
            const bool mayFall = plan.effect == ExtraEffect::LowerPayment && i > 0 &&
                                 plannedExtra(plan, schedule, i - 1).lowering > 0;
            expect(regular == before || mayFall,
                   "a payment that changed other than right after a yearly extra or a lump sum");
        }
        balance -= row.principal;
        expect(row.balance == balance, "a balance not the one before less the principal");
        expect(last ? row.balance == 0 : row.balance > 0, "a balance of 0 or below before the end");
        totals.extendBy(row);
    }
    expect(schedule.totals == totals, "totals that are not the rows' sums");
    ScheduleAmounts years;
    for (const ScheduleYear& year : schedule.years) {
        years.extendBy(year.amounts);
    }
    expect(years == totals, "years that do not add up to the totals");

    std::vector<Cents> balancesWithout;
    for (const ScheduleRow& row : without.rows) {
        balancesWithout.push_back(row.amounts.balance);
    }
    expect(outcome.balancesWithout == balancesWithout,
           "the balances without extras not that loan's");
    expect(outcome.savings.interest == without.totals.interest - schedule.totals.interest,
           "saved interest not the difference of the two loans' interest");
    expect(outcome.savings.extraPaid == schedule.totals.extra,
           "the extra paid in all not the rows' extras");
    expect(outcome.savings.paymentKept.has_value() ==
               (plan.effect == ExtraEffect::LowerPayment && !outcome.savings.payment),
           "a reason the payment stays where it was not to fall, or where it fell");
    expect(schedule.rows.size() <= without.rows.size(), "more payments than without extras");
    if (plan.effect == ExtraEffect::ShortenTerm) {
        expect(outcome.savings.payments ==
                   static_cast<int>(without.rows.size() - schedule.rows.size()),
               "saved payments not the difference of the two loans' payments");
        expect(schedule.totals.interest <= without.totals.interest,
               "more interest than without extras");
    }
}

// The same lines read as rate changes and fees: the first two the fees, one change a line from
// the fifth on as "place=rate". They give a plan in range or faults, each named with its entry;
// and the loan with that plan a schedule or one of the schedule's messages.
void checkLoanChanges(std::string_view rest, Loan loan, const FormatSettings& settings) {
    const ExtraPaymentsText lines = textsFrom(rest, ExtraEffect::ShortenTerm);
    LoanChangesText text;
    text.startFee = lines.everyPayment;
    text.paymentFee = lines.everyPaymentFrom;
    for (const LumpSumText& row : lines.lumpSums) {
        text.rateChanges.push_back(RateChangeText{row.at, row.amount});
    }
    const LoanChangesReading reading = readLoanChanges(text, settings);
    expect(reading.rateChanges.has_value() == reading.faults.empty() &&
               reading.fees.has_value() == reading.faults.empty(),
           "changes neither read nor faulted");
    if (!reading.rateChanges) {
        expect(reading.message == reading.faults.front().message, "a first fault not the message");
        for (const LoanChangeFault& fault : reading.faults) {
            expect(fault.message ==
                       loanChangeFieldCaption(fault.field, fault.rateChange) + ": " + fault.reason,
                   "a fault not named with its entry: " + shown(fault.message));
            expect(fault.reason.size() < 400, "a fault that quotes too much");
        }
        return;
    }
    expect(!firstLoanChangeFault(*reading.rateChanges, *reading.fees),
           "changes read that are out of range");
    loan.rateChanges = *reading.rateChanges;
    loan.fees = *reading.fees;
    const ScheduleOutcome outcome = buildSchedule(loan, settings);
    expect(outcome.schedule.has_value() || isScheduleMessage(outcome.message),
           "an unknown schedule message: " + shown(outcome.message));
}

}  // namespace
}  // namespace plimsa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plimsa;
    // Terms near a real loan, so that most inputs reach a schedule: whole cents, a rate in
    // hundredths of a percent, the payment above the first period's interest.
    const auto flags = fuzz::take<std::uint8_t>(data, size);
    Loan loan;
    loan.period = static_cast<Period>(flags % 3);
    loan.amountUnits =
        static_cast<double>(fuzz::take<std::uint32_t>(data, size) % 100'000'000 + 1) / 100;
    loan.annualRate = static_cast<double>(fuzz::take<std::uint16_t>(data, size) % 9'999 + 1) / 100;
    const int n = periodsPerYear(loan.period);
    const double interest = loan.amountUnits * loan.annualRate / 100 / n;
    loan.paymentUnits = std::ceil(interest * 100 + 1 + fuzz::take<std::uint16_t>(data, size)) / 100;
    if ((flags & 4) != 0) {
        loan.years = fuzz::take<std::uint8_t>(data, size) % 50 + 1;
    }
    if ((flags & 8) != 0) {
        loan.firstPaymentDate = CivilDate{2000 + fuzz::take<std::uint8_t>(data, size) % 60,
                                          fuzz::take<std::uint8_t>(data, size) % 12 + 1,
                                          fuzz::take<std::uint8_t>(data, size) % 28 + 1};
    }
    const FormatSettings& settings =
        (flags & 16) != 0 ? test_support::kGermany : test_support::kDollar;
    const ExtraEffect effect =
        (flags & 32) != 0 ? ExtraEffect::LowerPayment : ExtraEffect::ShortenTerm;
    const std::string_view rest(reinterpret_cast<const char*>(data), size);
    if ((flags & 64) != 0) {
        fuzz::checkLoanChanges(rest, loan, settings);
        return 0;
    }
    const ExtraPaymentsText text = fuzz::textsFrom(rest, effect);

    const ExtraPaymentsReading reading = readExtraPayments(text, loan.period, settings);
    fuzz::checkKeptPlan(text, reading, loan.period, settings);
    if (!reading.extras) {
        fuzz::checkFaults(reading, text, loan.period, settings);
        return 0;
    }
    fuzz::expect(reading.message.empty() && reading.faults.empty(), "a plan with a fault");
    fuzz::checkPlan(*reading.extras, text, loan.period);

    const ScheduleOutcome without = buildSchedule(loan);
    loan.extras = *reading.extras;
    const ScheduleOutcome with = buildSchedule(loan);
    if (!without.schedule) {
        fuzz::expect(!with.schedule && with.message == without.message,
                     "extras that change whether the loan has a schedule");
        fuzz::expect(fuzz::isScheduleMessage(with.message), "an unknown schedule message");
        return 0;
    }
    fuzz::expect(with.schedule.has_value(), "extras that take the schedule away: " + with.message);
    if (!loan.extras.any()) {
        fuzz::expect(!with.schedule->extras && with.schedule->rows == without.schedule->rows,
                     "a plan of zeros that changes the schedule");
        return 0;
    }
    fuzz::checkSchedule(*with.schedule, *without.schedule);
    return 0;
}
