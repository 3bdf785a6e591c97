/*
 * Maps the named Vorsatzdaten to ordinary field values under a fixed path, and keeps private
 * numbers and additional values in containers of their own.
 */
#include "comp/ulvoozu2/payload/OZUErklDaten.h"

#include "comp/ulvoozu2/Logging.h"

namespace ulvo::ozu2 {
namespace {

OZUIdentifier vorsatzFeld(const char* name) {
    // The flag false gives the indices {1, 1}, although the path has three steps. A value stored
    // under {1, 1, 1} would be another key and would not be found.
    return {std::string("/Vorsatzdat/Vorsatzdaten/") + name, false};
}

}  // namespace

std::string OZUErklDaten::getXPath(const IIdentifier* feld) const {
    return feld == nullptr ? std::string() : toKurzkennung(*feld);
}

void OZUErklDaten::dump() const {
    log(loglevel::info, "OZUErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    OZUDaten::dump();
}

void OZUErklDaten::setzePrivateKennnummer(const IIdentifier& feld, const std::string& kennnummer) {
    // A second number for the same instance is refused, and the first one stays in place.
    if (!weitereWerte_.insert(OZUIdentifier(feld), kennnummer)) {
        throw PrivateKennnummerFehler("Unter " + feld.getPfad() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

void OZUErklDaten::setzeZusatzWert(const IIdentifier& feld, const std::string& wert) {
    zusatzWerte_.emplace(OZUIdentifier(feld), wert);
}

std::string OZUErklDaten::getVorsatzWert(const char* name) const {
    const OZUIdentifier feld = vorsatzFeld(name);
    // getWert is virtual, so in a wrapper this reads from the source block; in the same way the
    // setter below ends in the wrapper's addWert, which throws.
    return getWert(&feld);
}

void OZUErklDaten::setVorsatzWert(const char* name, std::string wert) {
    addWert(vorsatzFeld(name), std::move(wert));
}

}  // namespace ulvo::ozu2
