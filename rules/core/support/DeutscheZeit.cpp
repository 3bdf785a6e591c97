#include "rules/core/support/DeutscheZeit.h"

#include <ctime>

#include <boost/date_time/c_time.hpp>
#include <boost/date_time/local_time/local_time_types.hpp>
#include <boost/date_time/local_time/posix_time_zone.hpp>
#include <boost/date_time/posix_time/conversion.hpp>

#include "platform/Clock.h"

namespace olvernrules_48_0 {

using boost::posix_time::ptime;

ptime getAktuelleZeit() {
    const std::time_t sekunden = ulvo::platform::systemTime();
    std::tm utc{};
    // Throws "could not convert calendar time to UTC time".
    boost::date_time::c_time::gmtime(&sekunden, &utc);
    return utcNachDeutscherZeit(boost::posix_time::ptime_from_tm(utc));
}

boost::gregorian::date getAktuellesDatum() {
    return getAktuelleZeit().date();
}

ptime utcNachDeutscherZeit(const ptime& utc) {
    // Unlike POSIX, Boost counts the offset eastward, and that of summer time from standard time.
    static const boost::local_time::time_zone_ptr deutschland(
        new boost::local_time::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00"));
    return boost::local_time::local_date_time(utc, deutschland).local_time();
}

boost::gregorian::date deutschesDatum(const ptime& utc) {
    return utcNachDeutscherZeit(utc).date();
}

}  // namespace olvernrules_48_0
