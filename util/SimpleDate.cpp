#include "util/SimpleDate.h"

#include <algorithm>
#include <limits>

#include "util/Calendar.h"
#include "util/Conversions.h"
#include "util/DatePattern.h"
#include "util/StringUtils.h"

namespace ulvo::util {
namespace {

constexpr std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t past = year - 1;
    return 365 * past + past / 4 - past / 100 + past / 400;
}

constexpr std::int64_t daysPer400Years = daysBeforeYear(401);
constexpr std::int64_t lastDayNumber = daysBeforeYear(std::int64_t{std::numeric_limits<int>::max()} + 1);

/// Up to here a day number in milliseconds fits into 64 bits, with room for any 32-bit offset.
constexpr std::int64_t lastDayInMilliseconds =
    (std::numeric_limits<std::int64_t>::max() - std::numeric_limits<std::uint32_t>::max()) / millisecondsPerDay;

}  // namespace

void SimpleDate::setToday() {
    const std::tm now = getLocalTime();
    *this = SimpleDate(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

std::int64_t SimpleDate::toDayNumber() const {
    return daysBeforeYear(year_) + dayOfYear();
}

std::int64_t SimpleDate::dayOfYear() const {
    return std::int64_t{daysBeforeMonth(month_, year_)} + day_;
}

std::int64_t SimpleDate::toMilliseconds() const {
    return std::clamp(toDayNumber(), -lastDayInMilliseconds, lastDayInMilliseconds) * millisecondsPerDay;
}

void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
    setFromDayNumber(milliseconds / millisecondsPerDay);
}

void SimpleDate::setFromDayNumber(std::int64_t dayNumber) {
    dayNumber = std::clamp<std::int64_t>(dayNumber, 1, lastDayNumber);
    // The mean length of a year gives the right year or the one before it.
    std::int64_t year = (dayNumber - 1) * 400 / daysPer400Years + 1;
    if (daysBeforeYear(year + 1) < dayNumber) ++year;

    const auto dayInYear = static_cast<int>(dayNumber - daysBeforeYear(year));
    year_ = static_cast<int>(year);
    month_ = monthOfDayOfYear(dayInYear, year_);
    day_ = dayInYear - daysBeforeMonth(month_, year_);
}

void SimpleDate::moveByDays(std::int64_t days) {
    setFromDayNumber(toDayNumber() + days);
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& length) {
    moveByDays(length.toDayNumber());
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& length) {
    moveByDays(-length.toDayNumber());
    return *this;
}

void SimpleDate::parse(const std::string& text) {
    std::string rest = text;
    day_ = toInt(nextToken(rest, "."));
    month_ = toInt(nextToken(rest, "."));
    year_ = toInt(rest);
}

std::string SimpleDate::format(const std::string& pattern) const {
    using datepattern::padded;
    const std::string day = padded(day_, 2);
    const std::string month = padded(month_, 2);
    const std::string shortYear = padded(year_ % 100, 2);
    const std::string year = padded(year_, 4);
    return datepattern::expand(pattern, {
                                            {"%C", padded(year_ / 100, 2)},
                                            {"%d", day},
                                            {"%D", day + '.' + month + '.' + shortYear},
                                            {"%e", toString(month_)},
                                            {"%F", day + '.' + month + '.' + year},
                                            {"%m", month},
                                            {"%y", shortYear},
                                            {"%Y", year},
                                        });
}

}  // namespace ulvo::util
