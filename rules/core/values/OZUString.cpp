/*
 * Joins rule texts and derives the flags of the result from the operands.
 */
#include "rules/core/values/OZUString.h"

namespace olvernrules_48_0 {

constinit const OZUString OZUString::LEER{/*leer=*/true, /*undefiniert=*/false};
constinit const OZUString OZUString::UNDEFINIERT{/*leer=*/false, /*undefiniert=*/true};

OZUString OZUString::operator+(const OZUString& rechts) const {
    return {getText() + rechts.getText(), leer_ && rechts.leer_, undefiniert_ || rechts.undefiniert_};
}

// A plain text has no flags, so an empty `rechts` counts as empty here.
OZUString OZUString::operator+(const std::string& rechts) const {
    return {getText() + rechts, leer_ && rechts.empty(), undefiniert_};
}

}  // namespace olvernrules_48_0
