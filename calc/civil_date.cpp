/*
 * Gregorian calendar arithmetic on year, month and day, with ISO text in and out. Long day steps
 * go through a day number with 1 January 1970 as 0, which daysSinceEpoch and dateFromDays convert
 * in opposite directions, so their constants must agree. Month steps count whole months instead.
 * The arithmetic expects a valid date and does not check for one.
 */
#include "calc/civil_date.h"

#include <array>
#include <cstdio>

#include "calc/limits.h"

namespace plimsa {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    // The month must be 1 to 12, as it indexes the array unchecked; isValidDate tests the month
    // first for this reason.
    return kDays[static_cast<std::size_t>(month - 1)];
}

bool isValidDate(const CivilDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= daysInMonth(date.year, date.month);
}

// Counting in 400-year eras that start on 1 March, so that the leap day ends each year.
long long daysSinceEpoch(const CivilDate& date) {
    const long long year = date.month <= 2 ? date.year - 1LL : date.year;
    // Division truncates towards zero, so a negative year is shifted first to round down: year -1
    // gives era -1 and year 399 of it.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    // The fraction yields the days before each month counted from March: 0, 31, 61, 92 and so on.
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate dateFromDays(long long days) {
    const long long shifted = days + 719468;
    const long long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const long long dayOfEra = shifted - era * 146097;
    // The corrections take out the leap days, so that the era's last day, 146096, falls in year
    // 399 and not 400.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CivilDate{static_cast<int>(year), month, day};
}

CivilDate addDays(const CivilDate& date, long long days) {
    // A step of up to four weeks (a schedule's every row) crosses at most one month's end.
    if (days >= 0 && days <= 28) {
        CivilDate result = date;
        result.day += static_cast<int>(days);
        // The length is that of the month being left, so it is read before the month moves on: 31
        // January 2027 plus 28 is day 59, less 31 is 28 February.
        const int last = daysInMonth(result.year, result.month);
        if (result.day > last) {
            result.day -= last;
            if (++result.month > 12) {
                result.month = 1;
                ++result.year;
            }
        }
        return result;
    }
    return dateFromDays(daysSinceEpoch(date) + days);
}

// A day past the month's end is cut to its last: 31 January 2027 plus 1 is 28 February, plus 2 is
// 31 March. Repeated single steps would stay at 28, so count from the first date.
CivilDate addMonths(const CivilDate& date, long long months) {
    const long long index = date.year * 12LL + (date.month - 1) + months;
    const long long year = (index >= 0 ? index : index - 11) / 12;
    const int month = static_cast<int>(index - year * 12) + 1;
    CivilDate result{static_cast<int>(year), month, date.day};
    const int last = daysInMonth(result.year, month);
    if (result.day > last) {
        result.day = last;
    }
    return result;
}

std::optional<CivilDate> parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto number = [text](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const CivilDate date{*year, *month, *day};
    return isScheduleDate(date) ? std::optional<CivilDate>(date) : std::nullopt;
}

std::string isoDateText(const CivilDate& date) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer.data();
}

// No date gives empty text, which parseIsoDate reads back as none.
std::string isoDateText(const std::optional<CivilDate>& date) {
    return date ? isoDateText(*date) : std::string();
}

}  // namespace plimsa
