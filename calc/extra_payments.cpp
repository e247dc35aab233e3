#include "calc/extra_payments.h"

#include <algorithm>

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
    return everyPayment > 0 || everyYear > 0 ||
           std::any_of(lumpSums.begin(), lumpSums.end(),
                       [](const LumpSum& lump) { return lump.amount > 0; });
}

int ExtraPayments::paymentOfTheYear(Period period) const {
    return everyYearAt.value_or(periodsPerYear(period));
}

std::optional<std::string> firstExtraFault(const ExtraPayments& extras, Period period) {
    const auto badAmount = [](Cents cents) { return cents < 0 || cents >= kAmountLimitCents; };
    const auto amountFault = [](Cents cents) {
        return translated(cents < 0 ? messages::kExtraNegative : messages::kExtraTooLarge);
    };
    if (badAmount(extras.everyPayment)) {
        return amountFault(extras.everyPayment);
    }
    if (!isExtraPaymentNumber(extras.everyPaymentFrom)) {
        return withArguments(messages::kExtraPaymentNumber,
                             {std::to_string(extras.everyPaymentFrom)});
    }
    if (badAmount(extras.everyYear)) {
        return amountFault(extras.everyYear);
    }
    if (extras.everyYearAt && !isPaymentOfAYear(*extras.everyYearAt, period)) {
        return yearlyAtFault(period);
    }
    if (extras.lumpSums.size() > static_cast<std::size_t>(kMaxLumpSums)) {
        return translated(messages::kTooManyLumpSums);
    }
    for (const LumpSum& lump : extras.lumpSums) {
        if (badAmount(lump.amount)) {
            return amountFault(lump.amount);
        }
        if (const auto* number = std::get_if<int>(&lump.at);
            number && !isExtraPaymentNumber(*number)) {
            return withArguments(messages::kExtraPaymentNumber, {std::to_string(*number)});
        }
        if (const auto* date = std::get_if<CivilDate>(&lump.at); date && !isScheduleDate(*date)) {
            return withArguments(messages::kLumpSumPlace, {isoDateText(*date)});
        }
    }
    return std::nullopt;
}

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
