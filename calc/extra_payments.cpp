#include "calc/extra_payments.h"

#include <algorithm>

#include "calc/display_formats.h"
#include "calc/messages.h"
#include "calc/schedule.h"

namespace plimsa {

namespace {

std::string yearlyAtFault(Period period) {
    return withArguments(messages::kExtraYearlyAt, {std::to_string(periodsPerYear(period))});
}

std::string countText(int count, const Message& one, const Message& many) {
    return count == 1 ? translated(one) : withArguments(many, {std::to_string(count)});
}

}  // namespace

bool isExtraPaymentNumber(int number) {
    return number >= 1 && number <= kMaxSchedulePayments;
}

bool isPaymentOfAYear(int number, Period period) {
    return number >= 1 && number <= periodsPerYear(period);
}

bool isScheduleDate(const CivilDate& date) {
    return isValidDate(date) && date.year >= 1 && date.year <= 9999;
}

bool ExtraPayments::any() const {
    return everyPayment > 0 || everyYear > 0 ||
           std::any_of(lumpSums.begin(), lumpSums.end(),
                       [](const LumpSum& lump) { return lump.amount > 0; });
}

std::optional<std::string> firstExtraFault(const ExtraPayments& extras, Period period) {
    const auto badAmount = [](Cents cents) { return cents < 0 || cents >= kExtraLimitCents; };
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

std::string paymentTimeText(const PaymentTime& time) {
    std::string text;
    const auto add = [&text](int count, const Message& one, const Message& many) {
        if (count == 0) {
            return;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += countText(count, one, many);
    };
    add(time.years, messages::kOneYear, messages::kYearsCount);
    add(time.months, messages::kOneMonth, messages::kMonthsCount);
    add(time.weeks, messages::kOneWeek, messages::kWeeksCount);
    return text.empty() ? translated(messages::kNoTime) : text;
}

std::string savingsSentence(const ExtraSavings& savings, const FormatSettings& settings,
                            const std::string& lastDateText) {
    const std::string interest = currencyFormat(centsValue(savings.interest), settings);
    std::string text;
    if (savings.payments <= 0) {
        text = withArguments(messages::kSavingsInterest, {interest});
    } else if (lastDateText.empty()) {
        text = withArguments(messages::kSavingsSooner, {interest, paymentTimeText(savings.time)});
    } else {
        text = withArguments(messages::kSavingsSoonerOn,
                             {interest, paymentTimeText(savings.time), lastDateText});
    }
    if (savings.payment) {
        text += withArguments(messages::kSavingsLowerPayment,
                              {currencyFormat(centsValue(*savings.payment), settings)});
    }
    return text;
}

}  // namespace plimsa
