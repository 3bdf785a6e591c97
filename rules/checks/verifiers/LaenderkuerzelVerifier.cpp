/*
 * Looks a state abbreviation up in the data service; the null test has to come first, since it
 * both accepts values without a service and guards the call.
 */
#include "rules/checks/verifiers/LaenderkuerzelVerifier.h"

#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/core/support/IDefdatenSteuernummer.h"

namespace olvernrules_48_0 {

LaenderkuerzelVerifier& LaenderkuerzelVerifier::getInstance() {
    static LaenderkuerzelVerifier verifier;
    return verifier;
}

unsigned LaenderkuerzelVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    return defdaten == nullptr || defdaten->isLaenderkuerzel(wert) ? fehlerid::gueltig : fehlerid::laenderkuerzel;
}

}  // namespace olvernrules_48_0
