/*
 * Joins a calendar date and a time of day into one value, with the two base classes each doing the
 * work on their own half. Comparison and difference measure both operands as one exact count of
 * milliseconds, which 128 bits keep from overflowing. Adding and subtracting treat the time first,
 * because whole days gained or lost there must still be moved into the date.
 */
#include "util/UlvoDate.h"

#include <cstdio>
#include <limits>

#include <boost/numeric/conversion/converter_policies.hpp>

#include "util/Calendar.h"
#include "util/StringUtils.h"

namespace ulvo::util {
namespace {

/// Exact for any field values, where `toMilliseconds` saturates.
__int128 millisecondsBetween(const UlvoDate& from, const UlvoDate& to) {
    const __int128 days = to.toDayNumber() - from.toDayNumber();
    // With `from` at 23:00 and `to` at 01:00 on the next day this is 86400000 + 3600000 - 82800000
    // = 7200000, two hours.
    return days * millisecondsPerDay + to.SimpleTime::toMilliseconds() - from.SimpleTime::toMilliseconds();
}

}  // namespace

// One reading of the clock for both halves: with two, midnight between them would make the result a day wrong.
UlvoDate::UlvoDate() : UlvoDate(getLocalNow()) {}

// tm_year counts from 1900 and tm_mon from 0, so 123 and 9 stand for October 2023.
UlvoDate::UlvoDate(const LocalNow& now)
    : SimpleDate(now.time.tm_year + 1900, now.time.tm_mon + 1, now.time.tm_mday),
      SimpleTime(now.time.tm_hour, now.time.tm_min, now.time.tm_sec, now.millisecond) {}

UlvoDate::UlvoDate(const std::string& text) : SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0) {
    parse(text);
}

void UlvoDate::parse(const std::string& text) {
    std::string date;
    std::string time;
    splitAtFirst(" ", text, date, time);
    SimpleDate::parse(date);
    SimpleTime::parse(time.empty() ? "00:00:00" : time);
}

bool UlvoDate::parseCompact(const std::string& text, UlvoDate& out) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A text like "abc" makes sscanf return 0, not EOF, so it succeeds with all fields 0.
    if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) == EOF) {
        return false;
    }
    out.SimpleDate::operator=({year, month, day});
    out.SimpleTime::operator=({hour, minute, second, 0});
    return true;
}

std::string UlvoDate::format(const std::string& pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

std::string UlvoDate::toString() const {
    return SimpleTime::format("%T") + ' ' + SimpleDate::format("%F");
}

DateDifference UlvoDate::difference(const UlvoDate& other) const {
    const __int128 signedLength = millisecondsBetween(other, *this);
    const __int128 length = signedLength < 0 ? -signedLength : signedLength;
    const __int128 days = length / millisecondsPerDay;
    if (days > std::numeric_limits<std::int32_t>::max()) throw boost::numeric::positive_overflow();

    SimpleTime rest{0, 0, 0, 0};
    // The remainder is at most 86399999 and so fits 32 bits: 90061001 ms are 1 day and
    // 1:01:01.001.
    rest.setFromMilliseconds(static_cast<std::uint32_t>(length % millisecondsPerDay));
    // Designated initialisers must follow the order of declaration, which has the seconds before
    // the minutes.
    return {.positive = signedLength >= 0,
            .days = static_cast<std::int32_t>(days),
            .hours = rest.getHour(),
            .seconds = rest.getSecond(),
            .minutes = rest.getMinute(),
            .milliseconds = rest.getMillisecond()};
}

void UlvoDate::add(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const int carry = SimpleTime::add(hour, minute, second, millisecond);
    moveByDays(carry + SimpleDate(year, month, day).toDayNumber());
}

void UlvoDate::subtract(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const int carry = SimpleTime::subtract(hour, minute, second, millisecond);
    // The carry is added with its own sign, while the length of the date is taken away.
    moveByDays(carry - SimpleDate(year, month, day).toDayNumber());
}

UlvoDate& UlvoDate::operator+=(int days) {
    addDays(days);
    return *this;
}

UlvoDate& UlvoDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

std::weak_ordering UlvoDate::operator<=>(const UlvoDate& other) const {
    return millisecondsBetween(other, *this) <=> 0;
}

}  // namespace ulvo::util
