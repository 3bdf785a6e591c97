#include "util/SimpleTime.h"

#include <algorithm>

#include "util/Calendar.h"
#include "util/Conversions.h"
#include "util/DatePattern.h"
#include "util/StringUtils.h"

namespace ulvo::util {
namespace {

constexpr int millisecondsPerSecond = 1000;
constexpr std::uint32_t secondsPerDay = millisecondsPerDay / millisecondsPerSecond;
constexpr int noon = 12;

/// In 64 bits, since the milliseconds may be any int.
std::int64_t millisecondsOf(const SimpleTime& time) {
    return std::int64_t{time.toSeconds()} * millisecondsPerSecond + time.getMillisecond();
}

/// Sets the time of day and returns the whole days, rounded down.
int setAndCarry(SimpleTime& time, std::int64_t milliseconds) {
    const std::int64_t days = milliseconds / millisecondsPerDay - (milliseconds % millisecondsPerDay < 0 ? 1 : 0);
    time.setFromMilliseconds(static_cast<std::uint32_t>(milliseconds - days * millisecondsPerDay));
    return static_cast<int>(days);
}

constexpr int onTwelveHourClock(int hour) {
    if (hour == 0) return noon;
    return hour > noon ? hour - noon : hour;
}

}  // namespace

void SimpleTime::setNow() {
    const LocalNow now = getLocalNow();
    *this = SimpleTime(now.time.tm_hour, now.time.tm_min, now.time.tm_sec, now.millisecond);
}

std::int32_t SimpleTime::toMilliseconds() const {
    return static_cast<std::int32_t>(millisecondsOf(*this));
}

std::int32_t SimpleTime::toSeconds() const {
    return hmsToSeconds(hour_, minute_, second_);
}

void SimpleTime::setFromMilliseconds(std::uint32_t milliseconds) {
    const int total = milliseconds < millisecondsPerDay ? static_cast<int>(milliseconds) : 0;
    const int seconds = total / millisecondsPerSecond;
    *this = SimpleTime(seconds / 3600, seconds / 60 % 60, seconds % 60, total % millisecondsPerSecond);
}

void SimpleTime::setFromSeconds(std::uint32_t seconds) {
    setFromMilliseconds(std::min(seconds, secondsPerDay) * millisecondsPerSecond);
}

int SimpleTime::add(int hour, int minute, int second, int millisecond) {
    const std::int64_t sum = millisecondsOf(*this) + millisecondsOf({hour, minute, second, millisecond});
    return setAndCarry(*this, std::max<std::int64_t>(sum, 0));
}

int SimpleTime::subtract(int hour, int minute, int second, int millisecond) {
    return setAndCarry(*this, millisecondsOf(*this) - millisecondsOf({hour, minute, second, millisecond}));
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    add(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

void SimpleTime::parse(const std::string& text) {
    std::string rest = text;
    second_ = toInt(popLastToken(rest, ":"));
    minute_ = toInt(popLastToken(rest, ":"));
    hour_ = toInt(popLastCharacters(rest, 2));
    millisecond_ = 0;
}

std::string SimpleTime::format(const std::string& pattern) const {
    using datepattern::padded;
    const std::string hour = padded(hour_, 2);
    const std::string hour12 = padded(onTwelveHourClock(hour_), 2);
    const std::string minute = padded(minute_, 2);
    const std::string second = padded(second_, 2);
    const std::string half = hour_ >= 0 && hour_ < noon ? "am" : "pm";
    return datepattern::expand(pattern, {
                                            {"%H", hour},
                                            {"%I", hour12},
                                            {"%M", minute},
                                            {"%p", half},
                                            {"%r", hour12 + ':' + minute + ':' + second + ' ' + half},
                                            {"%R", hour + ':' + minute},
                                            {"%S", second},
                                            {"%T", hour + ':' + minute + ':' + second},
                                            {"%X", padded(millisecond_, 3)},
                                        });
}

}  // namespace ulvo::util
