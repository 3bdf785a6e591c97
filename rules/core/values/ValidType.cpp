/*
 * Combines two three-valued results by switching on `b` and reading `a` where `b` alone does not
 * settle the answer; a `b` outside the enum falls out of the switch and throws.
 */
#include "rules/core/values/ValidType.h"

#include <stdexcept>

namespace olvernrules_48_0 {
namespace {

// Objects rather than bare enumerators, because the functions return references: these have static
// storage and outlive the call.
constexpr ValidType FALSCH = ValidType::FALSE;
constexpr ValidType UNBEKANNT = ValidType::UNKNOWN;
constexpr ValidType WAHR = ValidType::TRUE;

constexpr const char* KEIN_VALIDTYPE = "Invalid validation result type.";

}  // namespace

const ValidType& und(const ValidType& a, const ValidType& b) {
    switch (b) {
        case FALSCH:
            return FALSCH;
        case UNBEKANNT:
            return a == FALSCH ? FALSCH : UNBEKANNT;
        case WAHR:
            return a;
    }
    throw std::invalid_argument(KEIN_VALIDTYPE);
}

const ValidType& oder(const ValidType& a, const ValidType& b) {
    switch (b) {
        case FALSCH:
            return a;
        case UNBEKANNT:
            return a == WAHR ? WAHR : UNBEKANNT;
        case WAHR:
            return WAHR;
    }
    throw std::invalid_argument(KEIN_VALIDTYPE);
}

}  // namespace olvernrules_48_0
