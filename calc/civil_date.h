#pragma once

// Calendar dates of the proleptic Gregorian calendar, for the payment dates of a schedule. Our
// own small arithmetic: the C++20 calendar of <chrono> is incomplete in some standard libraries
// we build with.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace plimsa {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..daysInMonth

    friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(const CivilDate& date);

// Days since 1970-01-01 (negative before), and back.
long long daysSinceEpoch(const CivilDate& date);
CivilDate dateFromDays(long long days);

CivilDate addDays(const CivilDate& date, long long days);
// The same day `months` months later, or that month's last day when it is shorter: 31 January
// plus one month is 28 or 29 February, plus two months 31 March.
CivilDate addMonths(const CivilDate& date, long long months);

// "YYYY-MM-DD" that names a date a schedule can hold (isScheduleDate, calc/limits.h); nothing
// else.
std::optional<CivilDate> parseIsoDate(std::string_view text);
// "YYYY-MM-DD", the year with at least four digits.
std::string isoDateText(const CivilDate& date);
// The same for a date that may be missing: empty then.
std::string isoDateText(const std::optional<CivilDate>& date);

}  // namespace plimsa
