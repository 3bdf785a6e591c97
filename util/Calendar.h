#pragma once

#include <cstdint>
#include <ctime>

#include "platform/Clock.h"

/// Calendar arithmetic and clock readings under `SimpleDate` and `SimpleTime`. The calendar is the Gregorian one,
/// extended backwards to year 1.
namespace ulvo::util {

inline constexpr int millisecondsPerDay = 86'400'000;

/// False for years below 1.
bool isLeapYear(int year);
/// 0 for a month below 1, the whole year for one above 12.
int daysBeforeMonth(int month, int year);
/// Day 1 is the first of January. A day outside the year gives the nearest month.
int monthOfDayOfYear(int dayOfYear, int year);
/// A component outside its range counts as 0.
int hmsToSeconds(int hour, int minute, int second);

/// One reading of the clock, in local time.
struct LocalNow {
    std::tm time;
    int millisecond;
};
LocalNow getLocalNow();
std::tm getLocalTime();
/// 0 to 999.
int getMillisecondsNow();

/// Time since 1970-01-01 00:00:00 UTC.
struct TimeValue {
    std::int64_t seconds = 0;
    std::int32_t microseconds = 0;
};

using TimeZone = platform::LocalTimeZone;

/// Either pointer may be null. Returns 0.
int getTimeOfDay(TimeValue* time, TimeZone* zone);
/// A file time counts units of 100 ns since 1601-01-01. `time` may be null. Returns 0.
int fileTimeToTimeval(std::uint64_t fileTime, TimeValue* time);

}  // namespace ulvo::util
