#pragma once

#include <cstdint>
#include <string>

#include "rules/core/values/ValidType.h"

namespace boost::posix_time {
class ptime;
}

namespace olvernrules_48_0 {

class OZURationalNumber;

/// The operator codes of generated rules.
enum class Vergleichsoperator : std::int32_t {
    GROESSER = 0,
    UNGLEICH = 1,
    KLEINER = 2,
    GLEICH = 3,
    GROESSER_GLEICH = 4,
    KLEINER_GLEICH = 5,
    ABWEICHUNG_UEBER_10 = 8,  ///< the four tolerances are for numbers only
    ABWEICHUNG_UEBER_5 = 9,
    ABWEICHUNG_UEBER_2 = 10,
    ABWEICHUNG_UEBER_1 = 11,
    PASST_ZU_MUSTER = 12,  ///< for `pruefeMuster` only
};

// An operator that the operands' type does not have is a fault of the generated code: `std::runtime_error`.

/// Whether the relation does NOT hold: `TRUE` when it fails or an operand is invalid or undefined, `UNKNOWN` when it
/// holds but filling an absent field could change that, `FALSE` when it holds for certain.
ValidType vergleiche(const Vergleichsoperator& op, const OZURationalNumber& a, const OZURationalNumber& b);
/// Whether the relation holds; false when either is `not_a_date_time`.
bool vergleiche(const Vergleichsoperator& op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
/// Whether `GLEICH` or `UNGLEICH` holds; false when either text is empty.
bool vergleiche(const Vergleichsoperator& op, const std::string& a, const std::string& b);

}  // namespace olvernrules_48_0
