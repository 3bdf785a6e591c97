#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace ulvo::util {

/// A date of the Gregorian calendar. The fields are not checked: 31.02. is formatted as it stands, and counts as a
/// day of March in arithmetic and comparisons. Arithmetic stops at 01.01.0001 and at the last year that an int holds.
class SimpleDate {
public:
    /// Today, in local time.
    SimpleDate() { setToday(); }
    SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate() = default;

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }
    void setToday();

    /// 01.01.0001 is day 1.
    std::int64_t toDayNumber() const;
    std::int64_t dayOfYear() const;
    /// The day number in milliseconds. Saturates some 290 million years from now.
    std::int64_t toMilliseconds() const;
    void setFromMilliseconds(std::int64_t milliseconds);

    void addDays(int days) { moveByDays(days); }
    void subtractDays(int days) { moveByDays(-std::int64_t{days}); }
    /// These take a date as a length of time, namely its day number: (1, 1, 1) is one day.
    void add(int year, int month, int day) { *this += SimpleDate(year, month, day); }
    void subtract(int year, int month, int day) { *this -= SimpleDate(year, month, day); }

    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate& operator+=(const SimpleDate& length);
    SimpleDate& operator-=(const SimpleDate& length);
    SimpleDate operator+(int days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(int days) const { return SimpleDate(*this) -= days; }
    SimpleDate operator+(const SimpleDate& length) const { return SimpleDate(*this) += length; }
    SimpleDate operator-(const SimpleDate& length) const { return SimpleDate(*this) -= length; }

    bool operator==(const SimpleDate& other) const { return toDayNumber() == other.toDayNumber(); }
    std::weak_ordering operator<=>(const SimpleDate& other) const { return toDayNumber() <=> other.toDayNumber(); }

    /// Reads "day.month.year". Throws `boost::bad_lexical_cast`.
    void parse(const std::string& text);
    /// Replaces %d, %m, %y, %Y, %C (century), %D ("%d.%m.%y"), %F ("%d.%m.%Y") and %e, which is the *month* without
    /// a leading zero. There is no escape for "%".
    std::string format(const std::string& pattern) const;

protected:
    void moveByDays(std::int64_t days);

private:
    void setFromDayNumber(std::int64_t dayNumber);

    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
};

}  // namespace ulvo::util
