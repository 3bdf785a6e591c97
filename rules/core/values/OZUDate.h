#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/core/values/OZUValue.h"
#include "rules/core/values/Zeiteinheit.h"

namespace olvernrules_48_0 {

class OZURationalNumber;

/// A point of time in a rule; `not_a_date_time` means that it has no value.
class OZUDate final : public OZUValue {
public:
    static const OZUDate UNDEFINIERT;
    static const OZUDate LEER;
    static const OZUDate KEIN_WERT;

    constexpr OZUDate(const boost::posix_time::ptime& zeitpunkt, bool leer, bool undefiniert)
        : zeitpunkt_(zeitpunkt), leer_(leer), undefiniert_(undefiniert) {}
    /// `datum` moved by the whole part of `anzahl`, reduced to 32 bits; without a value when `anzahl` is invalid.
    /// Throws `std::out_of_range` as `addiereZeit` does.
    OZUDate(const OZUDate& datum, const OZURationalNumber& anzahl, Zeiteinheit einheit);

    bool isUndefiniert() const override { return undefiniert_; }
    bool isLeer() const override { return leer_; }
    bool hatWert() const override { return !zeitpunkt_.is_not_a_date_time(); }

    const boost::posix_time::ptime& getZeitpunkt() const { return zeitpunkt_; }
    OZUDate alsLeer() const { return {zeitpunkt_, true, undefiniert_}; }

    /// Time and both flags.
    bool operator==(const OZUDate& rechts) const;
    /// A total order for sets: by time (no value last), then `isLeer`, then `isUndefiniert`.
    bool operator<(const OZUDate& rechts) const;

    /// An operand without a value is passed over. Empty when either is, `UNDEFINIERT` when either is undefined.
    static OZUDate max(const OZUDate& a, const OZUDate& b);
    static OZUDate min(const OZUDate& a, const OZUDate& b);

private:
    boost::posix_time::ptime zeitpunkt_;
    bool leer_;
    bool undefiniert_;
};

}  // namespace olvernrules_48_0
