/*
 * Converts dates into day counts since 1970 and into weekdays, then uses them to test the
 * station's time stamps, which carry a weekday code but no year. CalendarDay builds on
 * DaysFromCivil, and CalendarWeekday builds on CalendarDay. The CCheckValidDate methods compare
 * CalendarWeekday with the weekday that CalendarWeekdayOfStationCode gives for a code, either to
 * check a whole date or to find a year by searching back from a reference year.
 */
#include "station/CheckValidDate.h"

#include <cstdint>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12); 64-bit, so any year works.
int64_t DaysFromCivil(int64_t year, int month, int day)
{
    // Counts the year from March, so January and February belong to the year before and a leap day
    // is the last day of that counted year.
    year -= month <= 2 ? 1 : 0;
    // C++ division truncates toward zero, so the 399 is subtracted first to make negative years
    // round down to their era.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Months are numbered 0 for March to 11 for February, and (153 * m + 2) / 5 gives the days
    // before month m.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Each era is 146097 days, and 719468 shifts the count so that 1970-01-01 is day 0. For
    // 2000-03-01: era 5, dayOfEra 0, and 5 * 146097 - 719468 = 11017.
    return era * 146097 + dayOfEra - 719468;
}

bool StationCodeInRange(int code) { return code >= 0 && code <= 7; }

} // namespace

CCheckValidDate::~CCheckValidDate() = default;

int64_t CalendarDay(int year, int month, int day)
{
    // The first of the month plus (day - 1) days gives the roll-over into the next month.
    return DaysFromCivil(year, month, 1) + (day - 1);
}

int CalendarWeekday(int year, int month, int day)
{
    const int64_t days = CalendarDay(year, month, day);
    // 1970-01-01 was a Thursday (calendar weekday 5).
    int64_t index = (days + 4) % 7;   // 0 Sunday
    // A day before 1970 leaves a negative remainder. For day -5 the index is -1, which becomes 6,
    // so 1969-12-27 is a Saturday.
    if (index < 0)
        index += 7;
    return static_cast<int>(index) + 1;
}

int CalendarWeekdayOfStationCode(int code)
{
    // Code 0 gives 1 (Sunday), code 6 gives 7 (Saturday), and code 7 gives 8, which wraps to 1
    // (Sunday).
    const int weekday = code + 1;
    return weekday == 8 ? 1 : weekday;
}

int CCheckValidDate::InferYearFromWeekday(int referenceYear, int weekday, int month, int day) const
{
    // INT64_MAX means no latest day ever rules out a year.
    return InferYearFromWeekday(referenceYear, weekday, month, day, INT64_MAX);
}

int CCheckValidDate::InferYearFromWeekday(int referenceYear, int weekday, int month, int day, int64_t latestDay) const
{
    if (month < 1 || month > 12 || day < 1 || day > 31 || !StationCodeInRange(weekday) ||
        referenceYear < FIRST_STATION_YEAR)
        return -1;
    const int target = CalendarWeekdayOfStationCode(weekday);
    for (int year = referenceYear; year >= referenceYear - 3; --year) {
        // Four years at most are tried, newest first. With reference 2024, code 1 and 1 January,
        // 2024-01-01 is a Monday, so 2024 is returned unless latestDay lies before it.
        if (CalendarWeekday(year, month, day) == target && CalendarDay(year, month, day) <= latestDay)
            return year;
    }
    return -1;
}

bool CCheckValidDate::DateMatchesWeekday(int year, int month, int day, int weekday) const
{
    // Day 31 passes for any month and is checked after rolling over into the next month.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || !StationCodeInRange(weekday))
        return false;
    return CalendarWeekday(year, month, day) == CalendarWeekdayOfStationCode(weekday);
}
