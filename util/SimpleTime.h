#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace ulvo::util {

/// A time of day with milliseconds. The fields are not checked: an hour, minute or second outside its range is
/// formatted as it stands, and counts as 0 in arithmetic and comparisons.
class SimpleTime {
public:
    /// The current local time.
    SimpleTime() { setNow(); }
    SimpleTime(int hour, int minute, int second, int millisecond)
        : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime() = default;

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }
    int getMillisecond() const { return millisecond_; }
    void setHour(int hour) { hour_ = hour; }
    void setMinute(int minute) { minute_ = minute; }
    void setSecond(int second) { second_ = second; }
    void setMillisecond(int millisecond) { millisecond_ = millisecond; }
    void setNow();

    /// Since midnight.
    std::int32_t toMilliseconds() const;
    std::int32_t toSeconds() const;
    /// A whole day or more gives midnight.
    void setFromMilliseconds(std::uint32_t milliseconds);
    void setFromSeconds(std::uint32_t seconds);

    /// Returns the days carried. A negative sum gives midnight and carries nothing.
    int add(int hour, int minute, int second, int millisecond);
    /// Returns the days carried, negative for a borrow: 01:00 minus 02:00 is 23:00 and returns -1.
    int subtract(int hour, int minute, int second, int millisecond);

    /// The operators drop the carry.
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

    bool operator==(const SimpleTime& other) const { return toMilliseconds() == other.toMilliseconds(); }
    std::weak_ordering operator<=>(const SimpleTime& other) const {
        return toMilliseconds() <=> other.toMilliseconds();
    }

    /// Reads "7:05:09" from the right; the hour is the last two characters left. Throws `boost::bad_lexical_cast`.
    void parse(const std::string& text);
    /// Replaces %H, %I (12-hour clock), %M, %S, %X (milliseconds), %p ("am", "pm"), %r ("%I:%M:%S %p"), %R ("%H:%M")
    /// and %T ("%H:%M:%S"). There is no escape for "%".
    std::string format(const std::string& pattern) const;

private:
    int millisecond_ = 0;
    int second_ = 0;
    int minute_ = 0;
    int hour_ = 0;
};

}  // namespace ulvo::util
