#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace ulvo::util {

struct LocalNow;

struct DateDifference {
    bool positive = true;  ///< The first operand is not the earlier one.
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t seconds = 0;
    std::int32_t minutes = 0;
    std::int32_t milliseconds = 0;
};

/// A date with a time of day, in no particular time zone.
class UlvoDate : public SimpleDate, public SimpleTime {
public:
    /// Now, in local time.
    UlvoDate();
    explicit UlvoDate(const std::string& text);

    /// Reads "05.03.2023 7:08:09"; without a time it is midnight. Throws `boost::bad_lexical_cast`.
    void parse(const std::string& text);
    /// Reads "20231029143000" as far as it can and sets the other fields to 0. Only an empty or blank text gives
    /// false, and leaves `out` as it is.
    static bool parseCompact(const std::string& text, UlvoDate& out);

    /// Replaces %c by `toString()`, then the directives of both bases.
    std::string format(const std::string& pattern) const;
    /// The time comes first: "07:08:09 05.03.2023".
    std::string toString() const;

    std::int64_t toMilliseconds() const { return SimpleDate::toMilliseconds() + SimpleTime::toMilliseconds(); }
    /// Throws `boost::numeric::positive_overflow` if the days do not fit.
    DateDifference difference(const UlvoDate& other) const;

    /// The date is a length of time as for `SimpleDate::add`; the time carries into it.
    void add(int year, int month, int day, int hour, int minute, int second, int millisecond);
    void subtract(int year, int month, int day, int hour, int minute, int second, int millisecond);

    UlvoDate& operator+=(int days);
    UlvoDate& operator-=(int days);
    UlvoDate operator+(int days) const { return UlvoDate(*this) += days; }
    UlvoDate operator-(int days) const { return UlvoDate(*this) -= days; }

    bool operator==(const UlvoDate& other) const { return std::is_eq(*this <=> other); }
    std::weak_ordering operator<=>(const UlvoDate& other) const;

private:
    explicit UlvoDate(const LocalNow& now);
};

}  // namespace ulvo::util
