/*
 * Computes with points of time that may be absent or undefined. `max` and `min` only compare the
 * times and leave missing values and flags to `waehle`, while both comparison operators share one
 * sort key, so that equality and order agree. In `waehle` and in the shifting constructor an
 * undefined operand outranks everything else.
 */
#include "rules/core/values/OZUDate.h"

#include <cstdint>
#include <tuple>

#include "rules/core/values/OZURationalNumber.h"
#include "rules/core/values/Zeitrechnung.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;

OZUDate waehle(const OZUDate& a, const OZUDate& b, bool aBevorzugt) {
    if (a.isUndefiniert() || b.isUndefiniert()) return OZUDate::UNDEFINIERT;
    const bool nimmA = a.hatWert() && (!b.hatWert() || aBevorzugt);
    // The flags come from both operands, not just from the chosen one. With two missing times `b`
    // supplies `not_a_date_time`.
    return {(nimmA ? a : b).getZeitpunkt(), a.isLeer() || b.isLeer(), false};
}

/// `not_a_date_time` is neither earlier nor later than any time, which would make it equivalent to all of them.
auto sortierschluessel(const OZUDate& datum) {
    return std::tuple(!datum.hatWert(), datum.getZeitpunkt(), datum.isLeer(), datum.isUndefiniert());
}

}  // namespace

constinit const OZUDate OZUDate::UNDEFINIERT{ptime(), /*leer=*/false, /*undefiniert=*/true};
constinit const OZUDate OZUDate::LEER{ptime(), /*leer=*/true, /*undefiniert=*/false};
constinit const OZUDate OZUDate::KEIN_WERT{ptime(), /*leer=*/false, /*undefiniert=*/false};

OZUDate::OZUDate(const OZUDate& datum, const OZURationalNumber& anzahl, Zeiteinheit einheit) : OZUDate(UNDEFINIERT) {
    if (datum.isUndefiniert() || anzahl.isUndefiniert()) return;
    undefiniert_ = false;
    leer_ = datum.isLeer() || anzahl.isLeer();
    // `ganzzahl` throws for an invalid number, so the date then stays without a value, yet is not
    // undefined.
    if (!anzahl.getWert().isUngueltig()) {
        zeitpunkt_ = addiereZeit(datum.zeitpunkt_, static_cast<std::int32_t>(anzahl.ganzzahl()), einheit);
    }
}

bool OZUDate::operator==(const OZUDate& rechts) const {
    return sortierschluessel(*this) == sortierschluessel(rechts);
}

bool OZUDate::operator<(const OZUDate& rechts) const {
    return sortierschluessel(*this) < sortierschluessel(rechts);
}

OZUDate OZUDate::max(const OZUDate& a, const OZUDate& b) {
    return waehle(a, b, b.zeitpunkt_ < a.zeitpunkt_);
}

OZUDate OZUDate::min(const OZUDate& a, const OZUDate& b) {
    return waehle(a, b, a.zeitpunkt_ < b.zeitpunkt_);
}

}  // namespace olvernrules_48_0
