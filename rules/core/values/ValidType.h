#pragma once

#include <cstdint>

namespace olvernrules_48_0 {

/// The three-valued result of a condition, in ascending order. `UNKNOWN`: it depends on empty or undefined values.
/// A rule whose condition is not `TRUE` reports its message.
enum class ValidType : std::int32_t { FALSE = 0, UNKNOWN = 1, TRUE = 2 };

constexpr ValidType alsValidType(bool wert) {
    return wert ? ValidType::TRUE : ValidType::FALSE;
}

/// Conjunction (the minimum) and disjunction (the maximum). The result may refer to `a`: copy it, don't bind it.
/// Both throw `std::invalid_argument` when `b` is none of the three values.
const ValidType& und(const ValidType& a, const ValidType& b);
const ValidType& oder(const ValidType& a, const ValidType& b);

}  // namespace olvernrules_48_0
