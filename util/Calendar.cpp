/*
 * Computes days, months and seconds from calendar parts and splits clock readings into whole
 * seconds and a remainder. Both the system clock and file times are first brought to microseconds
 * since 1970 and then go through fromMicroseconds. Out-of-range parts are clamped or counted as 0
 * rather than reported.
 */
#include "util/Calendar.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace ulvo::util {
namespace {

constexpr int monthsPerYear = 12;
constexpr std::array<int, monthsPerYear> commonYear = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, monthsPerYear> leapYear = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::int64_t microsecondsPerSecond = 1'000'000;
constexpr std::int64_t fileTimeUnitsPerMicrosecond = 10;
// 1970-01-01 as a file time: 134774 days of 864,000,000,000 units each.
constexpr std::int64_t fileTimeOf1970 = 116'444'736'000'000'000;

constexpr int ifBelow(int limit, int value) {
    return value >= 0 && value < limit ? value : 0;
}

TimeValue fromMicroseconds(std::int64_t microseconds) {
    // Division truncates towards zero, so before 1970 both parts are negative or zero: -1,500,000
    // gives -1 and -500,000.
    return {microseconds / microsecondsPerSecond, static_cast<std::int32_t>(microseconds % microsecondsPerSecond)};
}

}  // namespace

bool isLeapYear(int year) {
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysBeforeMonth(int month, int year) {
    const auto& lengths = isLeapYear(year) ? leapYear : commonYear;
    // Clamping to 1 to 13 yields 0 to 12 whole months, which keeps the sum inside the array. March
    // 2024 gives 31 + 29 = 60.
    const int wholeMonths = std::clamp(month, 1, monthsPerYear + 1) - 1;
    return std::accumulate(lengths.begin(), lengths.begin() + wholeMonths, 0);
}

int monthOfDayOfYear(int dayOfYear, int year) {
    // Day 60 is still February in 2024, as 60 days precede March, but is the first of March in
    // 2023, where 59 do.
    int month = 1;
    while (month < monthsPerYear && daysBeforeMonth(month + 1, year) < dayOfYear) ++month;
    return month;
}

int hmsToSeconds(int hour, int minute, int second) {
    return ifBelow(24, hour) * 3600 + ifBelow(60, minute) * 60 + ifBelow(60, second);
}

LocalNow getLocalNow() {
    // Both fields come from one reading. Calling getLocalTime and getMillisecondsNow in turn reads
    // the clock twice, and a second may pass in between.
    const TimeValue now = fromMicroseconds(platform::systemTimeMicroseconds());
    return {platform::localTime(now.seconds), now.microseconds / 1000};
}

std::tm getLocalTime() {
    return getLocalNow().time;
}

int getMillisecondsNow() {
    return getLocalNow().millisecond;
}

int getTimeOfDay(TimeValue* time, TimeZone* zone) {
    if (time) *time = fromMicroseconds(platform::systemTimeMicroseconds());
    if (zone) *zone = platform::localTimeZone();
    return 0;
}

int fileTimeToTimeval(std::uint64_t fileTime, TimeValue* time) {
    // Dividing before the cast keeps every input within the signed range, as the largest quotient
    // is about 1.8e18.
    const auto microseconds = static_cast<std::int64_t>(fileTime / fileTimeUnitsPerMicrosecond);
    if (time) *time = fromMicroseconds(microseconds - fileTimeOf1970 / fileTimeUnitsPerMicrosecond);
    return 0;
}

}  // namespace ulvo::util
