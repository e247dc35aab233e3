/*
 * Turns the calculator's field texts into a payment schedule in two stages. The texts are first
 * read into a Loan, which is given up as soon as a needed value can't be read or firstTermFault
 * objects. Then the date, extras, rate changes and fees are put on that loan and buildSchedule
 * takes over.
 */
#include "calc/schedule_entries.h"

#include "calc/field_value.h"
#include "calc/loan_check.h"
#include "calc/messages.h"

namespace plimsa {

std::optional<Loan> loanFromEntries(const Entries& entries, const FormatSettings& settings) {
    const auto read = [&](Field field) { return fieldValue(field, entries.text(field), settings); };
    const auto amount = read(Field::Amount);
    const auto rate = read(Field::Rate);
    const auto payment = read(Field::Payment);
    if (!amount || !rate || !payment) {
        return std::nullopt;
    }
    Loan loan;
    loan.amountUnits = *amount;
    loan.annualRate = *rate;
    loan.paymentUnits = *payment;
    loan.period = entries.period();
    const SolveFor unknown = entries.solveFor();
    // When the years were solved for, or nothing was, the years field is not read at all, so its
    // text can't fail the loan.
    if (unknown != SolveFor::Years && unknown != SolveFor::None) {
        loan.years = read(Field::Years);
        if (!loan.years) {
            return std::nullopt;
        }
    }
    if (firstTermFault(loan)) {
        return std::nullopt;
    }
    return loan;
}

ScheduleOutcome scheduleFromEntries(const Entries& entries, const FormatSettings& settings,
                                    std::optional<CivilDate> firstPaymentDate,
                                    const ExtraPayments& extras, const RateChanges& rateChanges,
                                    const Fees& fees) {
    auto loan = loanFromEntries(entries, settings);
    if (!loan) {
        return ScheduleOutcome{std::nullopt, translated(messages::kNoLoan)};
    }
    // firstTermFault has run by now, so it judged the loan without these four.
    loan->firstPaymentDate = firstPaymentDate;
    loan->extras = extras;
    loan->rateChanges = rateChanges;
    loan->fees = fees;
    return buildSchedule(*loan, settings);
}

}  // namespace plimsa
