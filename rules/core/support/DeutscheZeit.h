#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

/// The runtime's "now" is German civil time (CET/CEST), whatever the time zone of the machine.
namespace olvernrules_48_0 {

/// To the second. Throws `std::runtime_error` when the system time is no calendar time.
boost::posix_time::ptime getAktuelleZeit();
boost::gregorian::date getAktuellesDatum();

boost::posix_time::ptime utcNachDeutscherZeit(const boost::posix_time::ptime& utc);
boost::gregorian::date deutschesDatum(const boost::posix_time::ptime& utc);

}  // namespace olvernrules_48_0
