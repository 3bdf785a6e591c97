/*
 * Answers text queries from one catalogue that is parsed on the first query needing it. The static
 * overloads make a temporary object and go through the same member functions, so the id 0 returns
 * "" there too, before the catalogue is touched.
 */
#include "rules/checks/catalogue/DefaultFehlerLookup.h"

#include "rules/checks/catalogue/FehlerKatalog.h"

namespace olvernrules_48_0 {
namespace {

const FehlerKatalog& katalog() {
    // If parsing throws, the static stays uninitialised and the next call tries again.
    static const FehlerKatalog instanz = FehlerKatalog::initialisiere(getKatalogText());
    return instanz;
}

}  // namespace

std::string DefaultFehlerLookup::getFehlertext(const std::string& errorKey, int feldTypVordefiniertFehlerId) const {
    if (feldTypVordefiniertFehlerId == 0) return {};
    return katalog().verifierText(errorKey, feldTypVordefiniertFehlerId);
}

std::string DefaultFehlerLookup::getRuntimeFehlertext(int runtimeFormalError) const {
    if (runtimeFormalError == 0) return {};
    return katalog().runtimeText(runtimeFormalError);
}

void DefaultFehlerLookup::getText(std::string& out, unsigned id) {
    out = DefaultFehlerLookup().getRuntimeFehlertext(static_cast<int>(id));
}

void DefaultFehlerLookup::getText(std::string& out, const std::string& errorKey, unsigned fehlerId) {
    out = DefaultFehlerLookup().getFehlertext(errorKey, static_cast<int>(fehlerId));
}

}  // namespace olvernrules_48_0
