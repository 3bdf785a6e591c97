/*
 * Turns an iteration state into a field instance by splitting the Usb number off the tuple and
 * translating a key layer into a semantic index.
 */
#include "rules/core/iteration/IterationState.h"

#include "rules/core/identifiers/IndexVektor.h"

namespace olvernrules_48_0 {

RtInternalIdentifier erzeugeIdentifier(const std::string& pfadName, const IterationState& zustand,
                                       const std::string& schluesselText, const SemanticIndexSpec& spec) {
    // Position 0 holds the Usb number, which the identifier takes separately, so layer n lands at
    // index n - 1.
    std::vector<int> indizes = copySubRange(zustand.getIndizes(), 1, zustand.getIndizes().size());
    const int schluesselEbene = indexOf(indizes, INDEX_SCHLUESSELITERATION);
    if (schluesselEbene >= 0) indizes[schluesselEbene] = INDEX_SEMANTISCH;
    return {pfadName, std::move(indizes), zustand.getIndex(0), schluesselText,
            schluesselEbene >= 0 && spec.isLeer() ? SemanticIndexSpec(zustand.getName()) : spec};
}

}  // namespace olvernrules_48_0
