/*
 * Implements the helpers shared by the country rules, mostly by passing on to Ziffern.h and the
 * calendar.
 */
#include "rules/checks/verifiers/vat/UstIdNrValidator.h"

#include <cstdint>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/checks/dates/Kalender.h"
#include "rules/checks/verifiers/Ziffern.h"

namespace olvernrules_48_0 {

std::vector<int> UstIdNrValidatorBase::ziffern(const std::string& text) {
    return alsZiffern(text);
}

int UstIdNrValidatorBase::zifferWert(char zeichen) {
    if (!istZiffer(zeichen)) throw boost::bad_lexical_cast();
    return alsZiffer(zeichen);
}

int UstIdNrValidatorBase::modulo(const std::string& zahl, int m) {
    std::int64_t rest = 0;
    // Reducing after each digit keeps `rest` below `m`, so length cannot cause an overflow. "123"
    // modulo 11 goes 1, 1, 2. `m` must not be 0.
    for (const char zeichen : zahl) rest = (10 * rest + zifferWert(zeichen)) % m;
    return static_cast<int>(rest);
}

bool UstIdNrValidatorBase::istGueltigesDatum(const std::string& muster, const std::string& text) {
    return isDatumGueltig(text, muster);
}

}  // namespace olvernrules_48_0
