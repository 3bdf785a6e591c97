/*
 * Reads and writes along a block's XPaths, with the mapping as translator between XPath and
 * identifier.
 */
#include "comp/ulvoozu2/payload/OzuMappedDaten.h"

#include <utility>

namespace ulvo::ozu2 {

std::string OzuMappedDaten::getXPath(const IIdentifier* feld) const {
    if (feld == nullptr) return {};
    std::string xpath = mapping_.getXPath(feld);
    // The mapping also gives "" for a field with an Usb, so that one falls back to its path too.
    if (xpath.empty()) return feld->getPfad();
    return xpath;
}

bool OzuMappedDaten::addWertZuXPath(std::string_view xpath, const std::string& wert) {
    OZUIdentifier feld;
    if (!mapping_.findeIdentifier(xpath, feld)) return false;
    getWertTabelle().set(std::move(feld), wert);
    return true;
}

}  // namespace ulvo::ozu2
