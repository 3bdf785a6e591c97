/*
 * Tests personal and business identification numbers, each from the outer form inwards, so that
 * the first fault decides the id. The personal number passes through length, digits, digit rule
 * and check digit; the business number needs its pattern and then the German VAT check on its
 * digits.
 */
#include "rules/checks/verifiers/IdNrVerifier.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/Ziffern.h"
#include "rules/checks/verifiers/vat/LandesValidatoren.h"
#include "rules/core/support/Regex.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {
namespace {

constexpr std::size_t idNrLaenge = 11;

/// Exactly one digit is repeated: twice, or three times but not in a row.
bool erfuelltZiffernregel(std::string_view ziffern) {
    std::array<int, 10> anzahl{};
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (++anzahl[static_cast<std::size_t>(alsZiffer(ziffern[i]))] > 3) return false;
        if (i >= 2 && ziffern[i] == ziffern[i - 1] && ziffern[i] == ziffern[i - 2]) return false;
    }
    // Exactly one digit may occur more than once: 1123456789 passes, 0123456789 has no repeat and
    // 1122345678 has two. 1213145678 passes with three separate ones, while 1112345678 has already
    // failed in the loop.
    return std::ranges::count_if(anzahl, [](int n) { return n > 1; }) == 1;
}

}  // namespace

unsigned IdNrVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    if (utf8Length(wert) != idNrLaenge) return fehlerid::idNrLaenge;
    if (!istZiffernfolge(wert)) return fehlerid::idNrAufbau;
    // The value is known to be all digits here, so byte positions count digits. The check digit is
    // left out of the rule.
    if (!erfuelltZiffernregel(std::string_view(wert).substr(0, idNrLaenge - 1))) return fehlerid::idNrZiffernregel;
    if (!erfuelltMod11_10(wert)) return fehlerid::idNrPruefziffer;
    return wert.front() == '0' ? fehlerid::idNrTestnummer : fehlerid::gueltig;
}

unsigned WIdNrVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const Regex aufbau("DE[0-9]{9}");
    if (!aufbau.matches(wert)) return fehlerid::wIdNrAufbau;
    return DeutschlandValidator().pruefe(wert.substr(2)) ? fehlerid::gueltig : fehlerid::wIdNrUngueltig;
}

}  // namespace olvernrules_48_0
