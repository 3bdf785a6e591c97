/*
 * Fetches tax-number layouts and check-digit methods from the host's service and keeps copies of
 * them in members. The host's object is owned only during the call, so the returned reference must
 * point to the copy.
 */
#include "comp/ulvoozu2/adapters/DefdatenSteuernummerImpl.h"

#include <memory>
#include <stdexcept>

namespace ulvo::ozu2 {

const olvernrules_48_0::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int land) {
    const std::unique_ptr<plugin2::iface::ISteuernummerFormatierung> quelle{dienst_->getFormatierung(land)};
    if (!quelle)
        throw std::runtime_error("Kein Steuernummernformat fuer das Land " + std::to_string(land) + " bekannt");
    // The assignment yields the member itself, so the reference outlives `quelle`. The next call
    // overwrites the same object, whatever its `land`.
    return formatierung_ = FormatierungImpl(*quelle);
}

const olvernrules_48_0::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int land, int finanzamtsnummer, int bezirk) {
    const std::unique_ptr<plugin2::iface::IPruefziffernverfahren> quelle{
        dienst_->getPruefziffernverfahren(land, finanzamtsnummer, bezirk)};
    if (!quelle)
        throw std::runtime_error("Kein Pruefziffernverfahren fuer das Land " + std::to_string(land) + " bekannt");
    // As with the layout, one member serves all calls, so a reference from an earlier call then
    // shows the new method's values.
    return verfahren_ = PruefziffernverfahrenDefinitionImpl(*quelle);
}

}  // namespace ulvo::ozu2
