/*
 * Tests the form of a number before the data service is asked about it, with separate ids for a
 * malformed and an unknown number.
 */
#include "rules/checks/verifiers/BundesfinanzamtsnummerVerifier.h"

#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/Ziffern.h"
#include "rules/core/support/IDefdatenSteuernummer.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

unsigned BundesfinanzamtsnummerVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    // This comes before the form test, so without a service even "abc" is accepted.
    if (defdaten == nullptr) return fehlerid::gueltig;
    if (wert.size() != 4 || !istZiffernfolge(wert)) return fehlerid::finanzamtsnummerAufbau;
    return defdaten->isBundesfinanzamtsnummer(alsZahl(wert)) ? fehlerid::gueltig : fehlerid::finanzamtsnummerUnbekannt;
}

}  // namespace olvernrules_48_0
