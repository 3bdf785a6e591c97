/*
 * Answers lookups from the source block, except that a path known as a container counts as filled,
 * and refuses writes.
 */
#include "comp/ulvoozu2/payload/OZUDatenWrapper.h"

#include <stdexcept>

#include "rules/core/meta/Schluessel.h"

namespace ulvo::ozu2 {

template <typename Block>
std::string DatenWrapper<Block>::getWert(const IIdentifier* feld) const {
    // Only the path is looked up, so the indices play no part and a container row without data
    // gives "x" too. Null is left to the source block.
    if (feld != nullptr && suche(*meta_, olvernrules_48_0::KEY_MetaContainer, feld->getPfad()) != nullptr) return "x";
    return quelle_->getWert(feld);
}

template <typename Block>
void DatenWrapper<Block>::addWert(const IIdentifier& /*feld*/, std::string /*wert*/) {
    throw std::runtime_error("Die Methode 'addWert()' wird vom OZUDatenWrapper nicht unterstuetzt");
}

// The member bodies are visible only in this file, so a further block type needs its instantiation
// here and the matching extern declaration in the header.
template class DatenWrapper<OZUDaten>;
template class DatenWrapper<OZUErklDaten>;

}  // namespace ulvo::ozu2
