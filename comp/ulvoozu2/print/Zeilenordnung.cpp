/*
 * Gives the values of a block new keys, so that walking the map yields the rows in print order.
 * First the tree of groups in the meta data is walked to note each group's index field and the
 * position of its values. Then default index values are added to the block, and last each key is
 * recomputed into a second map that replaces the first. The steps depend on this order: the
 * recomputation reads index values from the block under their old keys, so the block must not
 * change until the new map is complete.
 */
#include "comp/ulvoozu2/print/Zeilenordnung.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/ulvoozu2/Logging.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/meta/Schluessel.h"
#include "util/Conversions.h"

namespace ulvo::ozu2 {
namespace {

using namespace olvernrules_48_0;

/// The index field of one repeated group.
struct IndexFeldInfo {
    std::string feldPfad;
    // Depths count the steps of a path, one index each: "/a/b/c" has depth 3.
    std::size_t tiefeFeld;
    std::size_t tiefeContainer;
    /// Index value -> position, from 1.
    std::map<std::string, int> werte;
    // The default index value; empty means that there is none.
    std::string sValue;

    /// The instance of the index field in the row that `feld` belongs to.
    OZUIdentifier inZeileVon(const OZUIdentifier& feld) const {
        std::vector<int> indizes = feld.getIndizes();
        // The first `resize` drops the indexes below the group, the second fills up with 1 down to
        // the index field. With group "/a/b" and index field "/a/b/k", {3,2,5} becomes {3,2} and
        // then {3,2,1}.
        indizes.resize(tiefeContainer, 1);
        indizes.resize(tiefeFeld, 1);
        return {feldPfad, std::move(indizes)};
    }
};

/// By the path of the group.
using IndexFeldMap = std::map<std::string, IndexFeldInfo, std::less<>>;

std::map<std::string, int> nummeriere(const std::vector<std::string>& werte) {
    std::map<std::string, int> positionen;
    int position = 0;
    // A repeated value keeps its first position, but the count goes on: x, x, y gives x 1 and y 3.
    // Such gaps do no harm, as only the order of the positions counts.
    for (const std::string& wert : werte) positionen.emplace(wert, ++position);
    return positionen;
}

std::vector<std::string> sortierteWerte(const OZUDaten& block, const std::string& feldPfad, bool alsZahlen) {
    std::vector<std::pair<long, std::string>> schluessel;
    for (const auto& [feld, wert] : block.getWerte()) {
        // The number sorts first, the text second: 9 comes before 10, though "10" is the smaller
        // text. For other types the number is 0 throughout, so the text alone decides. All
        // instances in the block are gathered, so rows under different parents share one
        // numbering.
        if (feld.getPfad() == feldPfad) schluessel.emplace_back(alsZahlen ? util::toLong(wert) : 0, wert);
    }
    std::ranges::sort(schluessel);

    std::vector<std::string> werte;
    werte.reserve(schluessel.size());
    for (auto& eintrag : schluessel) werte.push_back(std::move(eintrag.second));
    return werte;
}

void erfasseIndexFeld(const OZUDaten& block, const std::string& containerPfad, const IMetaFeld& feld,
                      IndexFeldMap& indexFelder) {
    const std::string& pfad = lies(feld, feldkey::pfadName);
    const std::string& typ = lies(feld, feldkey::feldtyp);
    const std::string* sValue = liesOptional(feld, feldkey::sValue);

    std::map<std::string, int> positionen;
    if (typ == feldtypname::enumeration) {
        const auto* werte = liesOptional(feld, feldkey::enumerationWerte);
        // An enumeration without a list of values gives no positions; the group is not entered and
        // its rows keep their indexes.
        if (werte == nullptr) return;
        positionen = nummeriere(*werte);
    } else {
        positionen = nummeriere(sortierteWerte(block, pfad, typ == feldtypname::zahl));
    }
    indexFelder.emplace(containerPfad, IndexFeldInfo{pfad, countSlashes(pfad), countSlashes(containerPfad),
                                                     std::move(positionen), sValue != nullptr ? *sValue : ""});
}

void erfasseContainer(const OZUDaten& block, const IMetaDatenartVZApp& meta, const std::string& pfad,
                      IndexFeldMap& indexFelder) {
    const IMetaContainer* container = suche(meta, KEY_MetaContainer, pfad);
    if (container == nullptr) {
        log(loglevel::error, "Unerwarteter Fehler: MetaContainer für Kontext ", pfad, " ist NULL.");
        // This also leaves out the groups below.
        return;
    }

    const auto* felder = lies(*container, containerkey::indexFields);
    // Only the first index field orders the group, even if there are more.
    if (felder != nullptr && !felder->empty()) erfasseIndexFeld(block, pfad, *felder->front(), indexFelder);

    for (const IMetaContainer* kind : lies(*container, containerkey::containerListe)) {
        if (kind == nullptr) {
            log(loglevel::error, "Unerwarteter Fehler: MetaContainer in Kontext ", pfad, " ist NULL.");
        } else {
            erfasseContainer(block, meta, lies(*kind, containerkey::pfadName), indexFelder);
        }
    }
}

IndexFeldMap sammleIndexFelder(const OZUDaten& block, const IMetaDatenartVZApp& meta) {
    IndexFeldMap indexFelder;
    const auto& wurzeln = lies(meta, datenartkey::containerListe);
    for (std::size_t i = 0; i < wurzeln.size(); ++i) {
        if (wurzeln[i] == nullptr) {
            log(loglevel::error, "Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
        } else {
            erfasseContainer(block, meta, lies(*wurzeln[i], containerkey::pfadName), indexFelder);
        }
    }
    return indexFelder;
}

/// Visits the index fields of the groups that enclose `pfad`, the outermost first.
template <typename Besuch>
void besucheGruppen(const IndexFeldMap& indexFelder, std::string_view pfad, Besuch besuche) {
    // Starts behind the leading slash and cuts before each further one, so the full path itself is
    // not tried: "/a/b/c" asks for "/a", then "/a/b".
    for (std::size_t ende = pfad.find('/', 1); ende != std::string_view::npos; ende = pfad.find('/', ende + 1)) {
        if (const auto gruppe = indexFelder.find(pfad.substr(0, ende)); gruppe != indexFelder.end()) {
            besuche(gruppe->second);
        }
    }
}

void ergaenzeIndexWerte(OZUDaten& block, const IndexFeldMap& indexFelder) {
    // Collected first and inserted afterwards, because inserting would change the map that the
    // loop walks. Many fields of a row lead to the same key, which `emplace` takes once.
    WertMap vorgaben;
    for (const auto& eintrag : block.getWerte()) {
        besucheGruppen(indexFelder, eintrag.first.getPfad(), [&](const IndexFeldInfo& info) {
            if (!info.sValue.empty()) vorgaben.emplace(info.inZeileVon(eintrag.first), info.sValue);
        });
    }
    // `vorgaben` also covers rows that have an index value; that these keep it rests on
    // `insertWert` leaving an existing value alone.
    for (const auto& [feld, wert] : vorgaben) block.insertWert(feld, wert);
}

/// The level whose index is the Usb number of the field; negative for none.
int usbEbene(const IMetaDatenartVZApp& meta, const std::string& pfad) {
    const IMetaFeld* feld = suche(meta, KEY_MetaFeld, pfad);
    const int* ebene = feld != nullptr ? liesOptional(*feld, feldkey::hierarchyLevel4UsbMapping) : nullptr;
    return ebene != nullptr ? *ebene : -1;
}

OZUIdentifier druckSchluessel(const OZUIdentifier& feld, const OZUDaten& block, const IMetaDatenartVZApp& meta,
                              const IndexFeldMap& indexFelder) {
    std::vector<int> indizes = feld.getIndizes();
    std::string innersterIndexWert;
    besucheGruppen(indexFelder, feld.getPfad(), [&](const IndexFeldInfo& info) {
        // Taken from `feld`, not from the changed `indizes`, since the block still has its old
        // keys.
        const OZUIdentifier indexFeld = info.inZeileVon(feld);
        // Overwritten from group to group, so the value of the innermost one remains for the Usb
        // number.
        innersterIndexWert = block.getWert(&indexFeld);
        if (const auto position = info.werte.find(innersterIndexWert); position != info.werte.end()) {
            // Changes only the index of the group's own step: at depth 2 and position 4, {1,7,1}
            // becomes {1,4,1}. A value without a position, such as a default that was not among
            // the sorted values, leaves the index as it is.
            indizes.at(info.tiefeContainer - 1) = position->second;
        }
    });

    int usb = ohneUsb;
    if (const int ebene = usbEbene(meta, feld.getPfad()); ebene >= 0) {
        // The level counts from 0, and the index is read after the move: level 1 of {1,4,1} gives
        // 4. An index value takes precedence, so "12" gives 12, and one that is no number gives
        // `ohneUsb`.
        usb = innersterIndexWert.empty() ? indizes.at(static_cast<std::size_t>(ebene))
                                         : util::toInt(innersterIndexWert, ohneUsb);
    }
    return {feld.getPfad(), std::move(indizes), usb};
}

}  // namespace

void ordneZeilen(OZUDaten& block, const IMetaDatenartVZApp& meta) {
    const IndexFeldMap indexFelder = sammleIndexFelder(block, meta);
    // Leaves before anything is changed, so no Usb numbers are assigned either.
    if (indexFelder.empty()) return;

    ergaenzeIndexWerte(block, indexFelder);
    WertMap geordnet;
    for (const auto& [feld, wert] : block.getWerte()) {
        // `emplace` drops a value whose new key is already taken, so the earlier row in the old
        // order wins.
        geordnet.emplace(druckSchluessel(feld, block, meta, indexFelder), wert);
    }
    block.setWerte(std::move(geordnet));
}

}  // namespace ulvo::ozu2
