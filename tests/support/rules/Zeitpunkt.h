/*
 * Builds Boost time points from plain integers and prints them for GoogleTest, which finds the
 * printer by argument-dependent lookup and therefore needs it in Boost's namespace.
 */
#pragma once

#include <ostream>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace olvernrules_48_0::test {

// Boost throws for a day that does not exist, such as 30 February.
inline boost::posix_time::ptime zeitpunkt(int jahr, int monat, int tag, int stunde = 0, int minute = 0,
                                          int sekunde = 0) {
    return {boost::gregorian::date(jahr, monat, tag), boost::posix_time::time_duration(stunde, minute, sekunde)};
}

}  // namespace olvernrules_48_0::test

namespace boost::posix_time {

/// For GoogleTest, in place of Boost's stream operators, which are slow to compile.
inline void PrintTo(const ptime& t, std::ostream* out) {
    // Special values have no calendar fields, so they must leave before year and month are read.
    if (t.is_special()) {
        *out << "not_a_date_time";
        return;
    }
    const auto datum = t.date();
    const auto zeit = t.time_of_day();
    *out << int{datum.year()} << '-' << int{datum.month()} << '-' << int{datum.day()} << ' ' << zeit.hours() << ':'
         << zeit.minutes() << ':' << zeit.seconds() << " +" << zeit.fractional_seconds() << "us";
}

}  // namespace boost::posix_time
