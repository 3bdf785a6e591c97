#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/core/values/RationalNumber.h"
#include "rules/core/values/Zeiteinheit.h"

/// Calendar arithmetic on points of time.
namespace olvernrules_48_0 {

/// `not_a_date_time` stays what it is. Years and months throw `std::out_of_range` for a result outside the years 1400
/// to 9999. The smaller units may leave that range, since such a result still compares correctly, and throw only for
/// one that is more than 60,000 years away.
boost::posix_time::ptime addiereZeit(const boost::posix_time::ptime& t, int anzahl, Zeiteinheit einheit);
/// Keeps month and day, except that the last day of February stays the last day of February.
boost::posix_time::ptime addiereJahre(const boost::posix_time::ptime& t, int anzahl);
/// Keeps the day, limited to the length of the target month.
boost::posix_time::ptime addiereMonate(const boost::posix_time::ptime& t, int anzahl);
boost::posix_time::ptime addiereTage(const boost::posix_time::ptime& t, int anzahl);

/// The whole units from `a` to `b`, truncated toward zero. Neither may be `not_a_date_time`.
RationalNumber zeitDifferenz(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b, Zeiteinheit einheit);
RationalNumber differenzJahre(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
RationalNumber differenzMonate(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
RationalNumber differenzTage(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
RationalNumber differenzStunden(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
RationalNumber differenzMinuten(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
RationalNumber differenzSekunden(const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);

}  // namespace olvernrules_48_0
