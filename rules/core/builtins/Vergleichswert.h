#pragma once

#include <string>
#include <utility>
#include <variant>

#include "rules/core/values/RationalNumber.h"

namespace olvernrules_48_0 {

/// A field value as sets and row keys compare it: 1.50 equals 1.5 as a number, but not as a text.
using Vergleichswert = std::variant<RationalNumber, std::string>;

/// A number too long for a fraction stays a text, since an invalid fraction has no place in any order.
inline Vergleichswert alsVergleichswert(std::string text, bool alsZahl) {
    if (alsZahl) {
        if (const RationalNumber zahl(text); !zahl.isUngueltig()) return zahl;
    }
    return Vergleichswert(std::move(text));
}

}  // namespace olvernrules_48_0
