#include "rules/core/iteration/IndexEbenen.h"

namespace olvernrules_48_0 {

void IndexEbenen::registriere(const RtInternalIdentifier& id) {
    // A prefix that is known has brought all shorter ones with it.
    std::span<const int> indizes = id.getIndizes();
    while (praefixe_.insert({id.getUsb(), indizes}).neu && !indizes.empty())
        indizes = indizes.first(indizes.size() - 1);
}

bool IndexEbenen::enthaelt(std::vector<int> praefix, int ebene) {
    if (praefix.empty()) return false;
    const std::span<int> indizes = std::span(praefix).subspan(1);
    if (ebene >= 0) {
        if (ebene + 1 < std::ssize(indizes)) indizes[ebene] = INDEX_SEMANTISCH;
        if (erweitert_.insert(ebene).second) ergaenzeVarianten(ebene);
    }
    return praefixe_.find({praefix.front(), indizes}).has_value();
}

// Adds every prefix once more with a wildcard on that level.
void IndexEbenen::ergaenzeVarianten(std::size_t ebene) {
    std::vector<int> variante;
    for (std::size_t nummer = 0, anzahl = praefixe_.size(); nummer < anzahl; ++nummer) {
        const Tupel praefix = praefixe_[nummer];
        if (ebene >= praefix.indizes.size()) continue;
        variante.assign(praefix.indizes.begin(), praefix.indizes.end());
        variante[ebene] = INDEX_SEMANTISCH;
        praefixe_.insert({praefix.kopf, variante});
    }
}

}  // namespace olvernrules_48_0
