/*
 * Translates each error or hint that a rule reports into an entry of the host's result collector.
 * Both add methods build the entry with createEntry and count it once the collector has taken it.
 * createEntry draws the ticket and the values from the data block, and the form line and the index
 * fields from the meta data. For the index fields, sammleKontexte descends the container tree of
 * the meta data in step with the field's path.
 */
#include "comp/ulvoozu2/adapters/OzuErgebnisAdapter.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/ulvoozu2/payload/OZUErklDaten.h"
#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/meta/Schluessel.h"

namespace ulvo::ozu2 {
namespace {

using namespace olvernrules_48_0;
using plugin2::iface::Kontextliste;

bool istK58TR(const IMetaDatenartVZApp& meta) {
    // The pointer form of any_cast gives null instead of throwing when the entry holds no bool, so
    // such an entry counts as false.
    const bool* k58tr = boost::any_cast<bool>(&meta.getWert(datenartkey::k58tr));
    return k58tr != nullptr && *k58tr;
}

/// "" when the field is unknown or stands in no line of a form.
std::string getVordruckZeile(const IMetaDatenartVZApp& meta, const IIdentifier& feld) {
    const IMetaFeld* metaFeld = suche(meta, KEY_MetaFeld, feld.getPfad());
    if (metaFeld == nullptr) return {};
    const std::string& zeile = lies(*metaFeld, feldkey::vordruckZeilennummer);
    // A line number of "0" counts as no line, and createEntry then leaves the line of the entry
    // unset.
    return zeile == "0" ? std::string() : zeile;
}

/// Takes the first step off `pfad`, unless that is the last one, the field's own: then it gives "".
std::string_view nimmContainerSchritt(std::string_view& pfad) {
    const std::size_t beginn = pfad.find_first_not_of('/');
    const std::size_t ende = pfad.find('/', beginn);
    // For "/C" `ende` is npos, and a search from there finds nothing. A path such as "/A/" ends
    // here too, as does an empty one, for which substr would throw.
    if (pfad.find_first_not_of('/', ende) == std::string_view::npos) return {};
    const std::string_view schritt = pfad.substr(beginn, ende - beginn);
    pfad.remove_prefix(ende);
    return schritt;
}

/// Adds the value that `indexFeld` has in the row of `feld`, or else its default value, if there is one.
void addKontext(Kontextliste& kontexte, const IMetaFeld& indexFeld, const IIdentifier& feld, const OZUDaten& daten) {
    const std::string& pfad = lies(indexFeld, feldkey::pfadName);
    // An index field shares the outer rows of `feld` but has its own last step. For three slashes,
    // {2, 5, 4, 7} is cut to {2, 5, 4} and becomes {2, 5, 1}; a shorter list is filled up with 1.
    std::vector<int> indizes = feld.getIndizes();
    indizes.resize(countSlashes(pfad), 1);
    // Without a slash the list is empty and back() would be undefined; the constructor below then
    // throws.
    if (!indizes.empty()) indizes.back() = 1;
    // The Usb number of `feld` is not carried over, so the lookup finds only a value stored
    // without one.
    const OZUIdentifier instanz(pfad, std::move(indizes));

    const std::string& name = lies(indexFeld, feldkey::name);
    if (std::string wert = daten.getWert(&instanz); !wert.empty()) {
        kontexte.emplace_back(name, std::move(wert));
    } else if (const std::string* vorgabe = liesOptional(indexFeld, feldkey::sValue)) {
        kontexte.emplace_back(name, *vorgabe);
    }
}

// The values come out from the outermost container inwards. For /A/B/C, A is sought in the top
// list and B in A's list; the field's own step C ends the walk. An unknown container ends it too,
// and what was gathered up to there is kept.
Kontextliste sammleKontexte(const IMetaDatenartVZApp& meta, const IIdentifier& feld, const OZUDaten& daten) {
    Kontextliste kontexte;
    // This is a view into the path of `feld`, which each call of nimmContainerSchritt shortens;
    // the path itself is unchanged.
    std::string_view rest = feld.getPfad();
    const auto* kandidaten = liesOptional(meta, datenartkey::containerListe);
    while (kandidaten != nullptr) {
        const std::string_view schritt = nimmContainerSchritt(rest);
        if (schritt.empty()) break;
        const auto container =
            std::ranges::find_if(*kandidaten, [schritt](const IMetaContainer* c) { return c->getName() == schritt; });
        if (container == kandidaten->end()) break;

        const auto* indexFelder = liesOptional(**container, containerkey::indexFields);
        // The key may be absent, or present with a null list, so both levels are checked.
        if (indexFelder != nullptr && *indexFelder != nullptr) {
            for (const IMetaFeld* indexFeld : **indexFelder) addKontext(kontexte, *indexFeld, feld, daten);
        }
        kandidaten = liesOptional(**container, containerkey::containerListe);
    }
    return kontexte;
}

}  // namespace

// `parameter` and `meta` are dereferenced here and must not be null. `parameter` is not kept,
// while the other three pointers are used until the last entry.
OzuErgebnisAdapter::OzuErgebnisAdapter(const plugin2::iface::IProcessingParameters* parameter, const OZUDaten* daten,
                                       const IMetaDatenartVZApp* meta, plugin2::iface::IResultCollector* ergebnis)
    : vollerPfad_(istK58TR(*meta)),
      testfall_(parameter->isTestfall()),
      daten_(daten),
      ergebnis_(ergebnis),
      meta_(meta) {}

void OzuErgebnisAdapter::addHinweis(const std::string& regel, const std::string& fehlerCode, const IIdentifier& feld,
                                    const std::string& text) {
    // The temporary unique_ptr deletes the entry at the end of this statement, after the
    // collector's call has returned.
    ergebnis_->addHinweis(*createEntry(regel, fehlerCode, feld, text));
    ++anzahlHinweise_;
}

void OzuErgebnisAdapter::addFehler(const std::string& regel, const std::string& fehlerCode, const IIdentifier& feld,
                                   const std::string& text) {
    // Returning before the counter means that the skipped error is missing from getAnzahlFehler as
    // well.
    if (testfall_ && fehlerCode == errorkey::testIDNummer) return;
    ergebnis_->addFehler(*createEntry(regel, fehlerCode, feld, text));
    ++anzahlFehler_;
}

std::unique_ptr<plugin2::iface::IResultEntry> OzuErgebnisAdapter::createEntry(const std::string& regel,
                                                                              const std::string& fehlerCode,
                                                                              const IIdentifier& feld,
                                                                              const std::string& text) const {
    // The unique_ptr takes ownership at once, so the entry is freed if a later step throws, such
    // as the building of an identifier in addKontext.
    std::unique_ptr<plugin2::iface::IResultEntry> entry{ergebnis_->createEntry()};
    entry->setNutzdatenTicket(daten_->getNutzdatenTicket());
    entry->setFeldpfad(vollerPfad_ ? toIndexedXPath(feld) : getLetzterPfadteil(feld));
    if (const std::vector<int>& indizes = feld.getIndizes(); !indizes.empty()) {
        entry->setLetzterIndex(std::to_string(indizes.back()));
        entry->setErsterIndex(toIndexText(indizes.front()));
    }
    if (feld.getUsb() != ohneUsb) entry->setUsb(toUsbText(feld.getUsb()));
    // Only the data of a tax return has private numbers. The cast also matches
    // OZUErklDatenWrapper, which fetches the number from its source block.
    if (const auto* erklaerung = dynamic_cast<const OZUErklDaten*>(daten_)) {
        entry->setPrivateKennnummer(erklaerung->getWeiterenWert(&feld));
    }
    if (const std::string zeile = getVordruckZeile(*meta_, feld); !zeile.empty()) entry->setVordruckZeilennummer(zeile);
    entry->setKontextliste(sammleKontexte(*meta_, feld, *daten_));
    entry->setRegelname(regel);
    entry->setFehlercode(fehlerCode);
    entry->setMeldung(text);
    return entry;
}

}  // namespace ulvo::ozu2
