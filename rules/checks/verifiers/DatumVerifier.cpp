/*
 * Checks two short date forms in two steps: a pattern fixes the places of digits and dots, then
 * the numbers at those places are tested against the calendar. Within each form, all failures give
 * the same id.
 */
#include "rules/checks/verifiers/DatumVerifier.h"

#include <cstddef>
#include <string_view>

#include "rules/checks/dates/Kalender.h"
#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/Ziffern.h"
#include "rules/core/support/Regex.h"

namespace olvernrules_48_0 {
namespace {

/// In this century every fourth year is a leap year, the first included.
constexpr int jahrhundert = 2000;

int zahlAb(std::string_view datum, std::size_t position) {
    return alsZahl(datum.substr(position, 2));
}

bool istMonat(int monat) {
    return monat >= 1 && monat <= 12;
}

}  // namespace

unsigned DatumMMJJVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    // The pattern alone would let months 00 and 13 to 19 through, so the range test has to follow.
    static const Regex aufbau(R"(^[0-1][0-9]\.[0-9]{2}$)");
    return aufbau.matches(wert) && istMonat(zahlAb(wert, 0)) ? fehlerid::gueltig : fehlerid::datum;
}

unsigned DatumTTMMJJVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const Regex aufbau(R"(^[0-3][0-9]\.[0-1][0-9]\.[0-9]{2}$)");
    if (!aufbau.matches(wert)) return fehlerid::datum;
    const int tag = zahlAb(wert, 0);
    const int monat = zahlAb(wert, 3);
    const int jahr = jahrhundert + zahlAb(wert, 6);
    // The month is tested first, so tageImMonat is only asked about real months. 29.02.24 passes,
    // 29.02.23 does not.
    return istMonat(monat) && tag >= 1 && tag <= tageImMonat(monat, jahr) ? fehlerid::gueltig : fehlerid::datum;
}

}  // namespace olvernrules_48_0
