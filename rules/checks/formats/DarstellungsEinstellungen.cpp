/*
 * Stores the display settings in a map under key and sub-key, and finds them again by the scan in
 * `finde`, on which both `getWert` and `hatWert` rest. Values are taken as they come; only an
 * empty key is refused, before the map is touched.
 */
#include "rules/checks/formats/DarstellungsEinstellungen.h"

#include <algorithm>

namespace olvernrules_48_0 {

void DarstellungsEinstellungen::setWert(std::string_view schluessel, std::string_view unterschluessel,
                                        std::string_view wert) {
    if (schluessel.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
            std::string(wert) + "')");
    }
    werte_.insert_or_assign({std::string(schluessel), std::string(unterschluessel)}, std::string(wert));
}

const std::string& DarstellungsEinstellungen::getWert(std::string_view schluessel,
                                                      std::string_view unterschluessel) const {
    // The method returns a reference, so the fallback text needs static storage to outlive the
    // call.
    static const std::string nichtGesetzt(NICHT_GESETZT);
    const std::string* wert = finde(schluessel, unterschluessel);
    return wert != nullptr ? *wert : nichtGesetzt;
}

std::map<std::string, std::string> DarstellungsEinstellungen::getWerte() const {
    std::map<std::string, std::string> werte;
    for (const auto& [schluessel, wert] : werte_) {
        // Among entries with an empty sub-key each key occurs once, so `emplace` drops none of
        // them.
        if (schluessel.second.empty()) werte.emplace(schluessel.first, wert);
    }
    return werte;
}

const std::string* DarstellungsEinstellungen::finde(std::string_view schluessel,
                                                    std::string_view unterschluessel) const {
    // There are a handful of settings at most: a scan is cheaper than building the two strings of a key.
    const auto eintrag = std::ranges::find_if(werte_, [&](const auto& kandidat) {
        return kandidat.first.first == schluessel && kandidat.first.second == unterschluessel;
    });
    // The pointer leads into the map and holds only as long as the entry exists.
    return eintrag == werte_.end() ? nullptr : &eintrag->second;
}

}  // namespace olvernrules_48_0
