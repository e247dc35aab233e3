/*
 * Checks a plan of extra payments against its ranges and turns payment counts into stretches of
 * time. extraRangeFaults walks the plan in the entries' order and appends to one list, so the
 * order of its checks is the order of the faults. firstExtraFault runs the same walk, quoting the
 * plan's own values, and keeps the first reason, so both agree on what is in range.
 */
#include "calc/extra_payments.h"

#include <algorithm>

#include "calc/entry_reading.h"
#include "calc/messages.h"

namespace plimsa {

namespace {

std::string yearlyAtFault(Period period) {
    return withArguments(messages::kExtraYearlyAt, {std::to_string(periodsPerYear(period))});
}

}  // namespace

bool isExtraPaymentNumber(int number) {
    return number >= 1 && number <= kMaxSchedulePayments;
}

bool isPaymentOfAYear(int number, Period period) {
    return number >= 1 && number <= periodsPerYear(period);
}

bool ExtraPayments::any() const {
    // Amounts are tested for being above zero, so a plan with lump sums of zero still counts as
    // having no extras.
    return everyPayment > 0 || everyYear > 0 ||
           std::any_of(lumpSums.begin(), lumpSums.end(),
                       [](const LumpSum& lump) { return lump.amount > 0; });
}

// A chosen number is returned as it stands; its range is judged in extraRangeFaults, not here.
int ExtraPayments::paymentOfTheYear(Period period) const {
    return everyYearAt.value_or(periodsPerYear(period));
}

std::vector<ExtraRangeFault> extraRangeFaults(const ExtraPayments& extras, Period period,
                                              const ExtraEntryQuote& quote) {
    std::vector<ExtraRangeFault> faults;
    const auto fault = [&faults](ExtraField field, std::size_t lumpSum, std::string reason) {
        faults.push_back(ExtraRangeFault{field, lumpSum, std::move(reason)});
    };
    const auto amount = [&fault](Cents cents, ExtraField field, std::size_t lumpSum = 0) {
        if (cents < 0 || cents >= kAmountLimitCents) {
            fault(field, lumpSum,
                  translated(cents < 0 ? messages::kExtraNegative : messages::kExtraTooLarge));
        }
    };
    const auto paymentNumber = [&](int number, ExtraField field, std::size_t lumpSum = 0) {
        if (!isExtraPaymentNumber(number)) {
            fault(field, lumpSum,
                  withArguments(messages::kExtraPaymentNumber, {quote(field, lumpSum)}));
        }
    };
    amount(extras.everyPayment, ExtraField::EveryPayment);
    paymentNumber(extras.everyPaymentFrom, ExtraField::EveryPaymentFrom);
    amount(extras.everyYear, ExtraField::EveryYear);
    // An unset everyYearAt passes, since paymentOfTheYear then falls back to the year's last
    // payment.
    if (extras.everyYearAt && !isPaymentOfAYear(*extras.everyYearAt, period)) {
        fault(ExtraField::EveryYearAt, 0, yearlyAtFault(period));
    }
    for (std::size_t i = 0; i < extras.lumpSums.size(); ++i) {
        // With a limit of n, index n is the first lump sum past it. The loop ends here, so an
        // oversized list adds one fault for its length instead of one for each surplus row.
        if (i == static_cast<std::size_t>(kMaxLumpSums)) {
            fault(ExtraField::LumpSumAt, i, translated(messages::kTooManyLumpSums));
            faults.back().endsThePlan = true;
            break;
        }
        const LumpSum& lump = extras.lumpSums[i];
        if (const auto* number = std::get_if<int>(&lump.at)) {
            paymentNumber(*number, ExtraField::LumpSumAt, i);
        } else if (!isScheduleDate(std::get<CivilDate>(lump.at))) {
            fault(ExtraField::LumpSumAt, i,
                  withArguments(messages::kLumpSumPlace, {quote(ExtraField::LumpSumAt, i)}));
        }
        amount(lump.amount, ExtraField::LumpSumAmount, i);
    }
    return faults;
}

std::optional<std::string> firstExtraFault(const ExtraPayments& extras, Period period) {
    // extraRangeFaults asks for quotes of everyPaymentFrom and of lump sum places alone, so the
    // last return has an index within lumpSums.
    const auto quote = [&extras](ExtraField field, std::size_t lumpSum) {
        if (field == ExtraField::EveryPaymentFrom) {
            return std::to_string(extras.everyPaymentFrom);
        }
        return paymentPlaceText(extras.lumpSums[lumpSum].at);
    };
    std::vector<ExtraRangeFault> faults = extraRangeFaults(extras, period, quote);
    if (faults.empty()) {
        return std::nullopt;
    }
    return std::move(faults.front().reason);
}

// Whole years are taken out first and the rest is given in the period's own unit: 30 monthly
// payments are 2 years and 6 months, and a rest of 4 fortnightly payments is 8 weeks.
PaymentTime timeOfPayments(int payments, Period period) {
    const int perYear = periodsPerYear(period);
    PaymentTime time;
    time.years = payments / perYear;
    const int rest = payments % perYear;
    switch (period) {
        case Period::Weekly:
            time.weeks = rest;
            break;
        case Period::Fortnightly:
            time.weeks = rest * 2;
            break;
        case Period::Monthly:
            time.months = rest;
            break;
    }
    return time;
}

}  // namespace plimsa
