#include "calc/calculate.h"
#include "calc/field_value.h"
#include "calc/schedule.h"

namespace plimsa {

std::optional<Loan> loanFromEntries(const Entries& entries, const FormatSettings& settings) {
    const auto read = [&](Field field) { return fieldValue(field, entries.text(field), settings); };
    const auto amount = read(Field::Amount);
    const auto rate = read(Field::Rate);
    const auto payment = read(Field::Payment);
    // The Calculate command's checks.
    if (!amount || !rate || !payment || !(*amount > 0.0) || !rateAccepted(*rate) ||
        !(*payment > 0.0)) {
        return std::nullopt;
    }
    Loan loan;
    loan.amountUnits = *amount;
    loan.annualRate = *rate;
    loan.paymentUnits = *payment;
    loan.period = entries.period();
    const SolveFor unknown = entries.solveFor();
    if (unknown != SolveFor::Years && unknown != SolveFor::None) {
        const auto years = read(Field::Years);
        if (!years || !(*years > 0.0)) {
            return std::nullopt;
        }
        loan.years = *years;
    }
    return loan;
}

ScheduleOutcome scheduleFromEntries(const Entries& entries, const FormatSettings& settings,
                                    std::optional<CivilDate> firstPaymentDate) {
    auto loan = loanFromEntries(entries, settings);
    if (!loan) {
        return ScheduleOutcome{std::nullopt, messages::kNoLoan};
    }
    loan->firstPaymentDate = firstPaymentDate;
    return buildSchedule(*loan);
}

}  // namespace plimsa
