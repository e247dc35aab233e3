#include "calc/calculate.h"
#include "calc/display_formats.h"
#include "calc/errors.h"
#include "calc/schedule.h"

namespace plimsa {

namespace {

// A field read as the Calculate command reads it; nothing when empty.
std::optional<double> read(const Entries& entries, Field field, const FormatSettings& settings) {
    const std::string text = entries.text(field);
    const auto value =
        field == Field::Years ? plainReading(text, settings) : strippedReading(text, settings);
    if (!value) {
        return std::nullopt;
    }
    return store(*value);
}

}  // namespace

std::optional<Loan> loanFromEntries(const Entries& entries, const FormatSettings& settings) {
    const SolveFor unknown = entries.solveFor();
    const bool yearsGiven = unknown != SolveFor::Years && unknown != SolveFor::None;
    Loan loan;
    loan.period = entries.period();
    try {
        const auto amount = read(entries, Field::Amount, settings);
        const auto rate = read(entries, Field::Rate, settings);
        const auto payment = read(entries, Field::Payment, settings);
        if (!amount || !rate || !payment || !(*amount > 0.0) || !(*rate > 0.0 && *rate < 100.0) ||
            !(*payment > 0.0)) {
            return std::nullopt;
        }
        loan.amount = *amount;
        loan.annualRate = *rate;
        loan.payment = *payment;
        if (yearsGiven) {
            const auto years = read(entries, Field::Years, settings);
            if (!years || !(*years > 0.0)) {
                return std::nullopt;
            }
            loan.years = *years;
        }
    } catch (const Exception&) {
        // A text that is no number, or past the range of a double: no calculated loan.
        return std::nullopt;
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
