#pragma once

#include <cstdint>
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

/// The Gregorian calendar of the years 1400 to 9999. A pure date is that day at 00:00; a pure time of day is that
/// time on 1970-01-01.
namespace olvernrules_48_0 {

inline constexpr std::uint16_t STANDARD_JAHR = 1970;

/// 1 or 0, so that it can be added to the length of February.
int isSchaltjahr(int jahr);
/// 31 for a `monat` outside 1 to 12.
int tageImMonat(int monat, int jahr);
/// Whether the month has that day; with a `monat` outside 1 to 12, whether any month has.
bool isTagGueltig(std::uint16_t tag, std::int16_t monat, std::uint16_t jahr);
boost::gregorian::date letzterTagDesMonats(const boost::gregorian::date& datum);

/// These three give `not_a_date_time` for a value out of range, and never throw.
boost::posix_time::ptime erzeugeDatum(unsigned short tag, unsigned short monat, unsigned short jahr);
boost::posix_time::ptime erzeugeUhrzeit(unsigned stunde, unsigned minute, unsigned sekunde);
boost::posix_time::ptime kombiniereDatumUhrzeit(const boost::posix_time::ptime& datum,
                                                const boost::posix_time::ptime& uhrzeit);

/// In German civil time.
unsigned getAktuellesJahr();
/// The latest year with these two digits that does not lie in the future.
int ergaenzeJahrhundert(unsigned zweistelligesJahr);

/// Checks the digits of `wert` at the positions where `muster` has "dd", "MM" and "yyyy" or "yy". Both must have the
/// same length; the other characters are not looked at. A day needs a month.
bool isDatumGueltig(const std::string& wert, const std::string& muster);

}  // namespace olvernrules_48_0
