/*
 * Holds the values of one run together with the indexes and counters that are derived from them.
 * addWert numbers each new instance through instanzen_, and that number is the position of its
 * value in werte_, so the two must grow together. Reads go through findeWert, which first turns a
 * semantic index into a row with the help of feldWertIndex_. Faulty instances are kept in an
 * internal form for the rules and an external form for the caller. The bounds for iterations are
 * collected while values are added.
 */
#include "rules/checks/run/FeldWerteSpeicher.h"

#include <algorithm>

#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/identifiers/IndexVektor.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/Nachschlagen.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

namespace {

std::vector<int> gruppenIndexVektor(const RtInternalIdentifier& id) {
    std::vector<int> gruppe;
    toGruppenIndexVektor(id, gruppe);
    return gruppe;
}

}  // namespace

FeldWerteSpeicher::FeldWerteSpeicher(const IMetaDataValidierung* meta, const ValidierungsModus* modus,
                                     const DarstellungsInformation* darstellung)
    : meta_(meta), modus_(modus), darstellung_(darstellung), usbAbbildung_(meta), feldWertIndex_(meta) {}

void FeldWerteSpeicher::setApplikationsbedingungen(const std::map<std::string, IApplikationsBed*>& bedingungen) {
    bedingungen_ = bedingungen;
}

IApplikationsBed* FeldWerteSpeicher::getApplikationsbedingung(const std::string& name) const {
    return wertOder(bedingungen_, name, nullptr);
}

void FeldWerteSpeicher::markiereUsbBeliebig(const std::string& name) {
    feldEintrag(name).usbBeliebig = true;
}

// Looks the name up without creating an entry, so asking about an unseen field leaves the store
// unchanged and gives false.
bool FeldWerteSpeicher::isUsbBeliebig(const std::string& name) const {
    const FeldEintrag* feld = finde(feldEintraege_, name);
    return feld != nullptr && feld->usbBeliebig;
}

void FeldWerteSpeicher::registriereRelevant(const RtInternalIdentifier& id) {
    relevanteNachPfad_[id.getPfadName()].insert(id);
}

void FeldWerteSpeicher::registriereUebergeordneteRelevante(const RtInternalIdentifier& id, bool ohneK58TR) {
    const std::string& pfad = meta_->getPfadName(id.getPfadName());
    for (int ebene = 0; ebene < getTiefe(pfad); ++ebene) {
        // At level 2 the group takes the first three indices of the instance, or just the first
        // one with `ohneK58TR`.
        const int anzahl = ohneK58TR ? 1 : ebene + 1;
        registriereRelevant({getPfadPraefix(pfad, ebene), subVector(id.getIndizes(), 0, anzahl), id.getUsb()});
    }
}

void FeldWerteSpeicher::addWert(const RtInternalIdentifier& id, std::string darstellung, std::string intern) {
    // The index has to read `intern` before the last line moves it away. That line appends to
    // werte_ for new instances alone, which keeps number and position equal: the third new
    // instance gets number 2 and its value lies in werte_[2].
    feldWertIndex_.erfasse(id, intern);
    registriereWiederholung(id);
    if (instanzen_.insert(id).neu) werte_.push_back({std::move(darstellung), std::move(intern)});
}

void FeldWerteSpeicher::addFehlerhaftExtern(const IIdentifier& feld) {
    // The hint makes insertion cheap when fields arrive in ascending order. In any other order the
    // set still finds the right place, and a duplicate changes nothing.
    fehlerhafteExtern_.emplace_hint(fehlerhafteExtern_.end(), feld);
}

void FeldWerteSpeicher::uebernehmeFehlerhafte() {
    for (const auto& feld : fehlerhafteExtern_) {
        RtInternalIdentifier id = toRtInternalIdentifier(feld, *meta_);
        id.setUsb(usbAbbildung_.vergebeNummer(id));
        // Not markiereFehlerhaft, as the external form is already in the set that this loop walks
        // through.
        addFehlerhaftIntern(id);
    }
}

// For instances that already carry a running Usb number. Both forms are recorded at once, so no
// later uebernehmeFehlerhafte is needed for them.
void FeldWerteSpeicher::markiereFehlerhaft(const RtInternalIdentifier& id) {
    addFehlerhaftIntern(id);
    fehlerhafteExtern_.insert(getExternalIdentifier(id));
}

void FeldWerteSpeicher::addUnbekanntesFeld(const IIdentifier& feld) {
    unbekannteFelder_.try_emplace(feld.getPfad(), feld);
}

void FeldWerteSpeicher::ergaenzeStandardwerte() {
    for (const auto& id : feldWertIndex_.ermittleStandardwertFelder()) {
        // A non-empty set of relevant fields is what counts as a partial run here, not the flag
        // behind isTeilvalidierung. The set must therefore be in place before this call.
        if (!relevanteFelder_.empty()) {
            markiereFehlerhaft(id);
            continue;
        }
        const std::string& intern = getStandardwert(id.getPfadName(), *meta_);
        const IFormatDefinition* format = meta_->getFormatDefinition(id.getPfadName());
        // The default comes in its internal form, so the display text is derived from it, the
        // reverse of a value that a user wrote.
        addWert(id, format->konvertiere(intern, darstellung_, true, modus_->defdatenSteuernummer), intern);
    }
}

const std::string& FeldWerteSpeicher::getWert(const RtInternalIdentifier& id) const {
    const FeldWert* wert = findeWert(id);
    if (wert == nullptr) return leererText();
    if (id.getSchluesselText().empty()) return wert->intern;
    return getTabellenWert(*meta_, id.getPfadName(), wert->intern, id.getSchluesselText());
}

const std::string& FeldWerteSpeicher::getDarstellungsWert(const RtInternalIdentifier& id) const {
    const FeldWert* wert = findeWert(id);
    return wert != nullptr ? wert->darstellung : leererText();
}

// Without a semantic index the identifier comes back unchanged. If it has one but no index is
// INDEX_SEMANTISCH, the semantic index is dropped, as there is nothing to select. Otherwise the
// row is searched inside the instance given by the indices before that level. With {1,
// INDEX_SEMANTISCH, 1} the level is 1, the search runs within {1}, and a hit in row 4 gives {1, 4,
// 1}.
RtInternalIdentifier FeldWerteSpeicher::resolveIdentifier(const RtInternalIdentifier& id) const {
    if (id.getSemanticIndexSpec().isLeer()) return id;
    const int ebene = indexOf(id.getIndizes(), INDEX_SEMANTISCH);
    if (ebene < 0) return {id.getPfadName(), id.getIndizes(), id.getUsb(), id.getSchluesselText(), {}};

    const std::string gruppe = getPfadPraefix(meta_->getPfadName(id.getPfadName()), ebene);
    const std::string& schluessel = getSemantischenSchluessel(id.getSemanticIndexSpec());
    return id.mitIndex(ebene, feldWertIndex_.findeZeile(gruppe, subVector(id.getIndizes(), 0, ebene), schluessel));
}

RtExternalIdentifier FeldWerteSpeicher::getExternalIdentifier(const RtInternalIdentifier& id) const {
    const RtInternalIdentifier instanz = resolveIdentifier(id);
    // Indices and Usb number are taken from the resolved instance, so a semantic index leaves the
    // store as the row it selected.
    return {meta_->getPfadName(id.getPfadName()), instanz.getIndizes(), usbAbbildung_.getExterneNummer(instanz)};
}

RtInternalIdentifier FeldWerteSpeicher::getGruppenIdentifier(const RtInternalIdentifier& id) const {
    const int ebene = indexOf(id.getIndizes(), INDEX_SEMANTISCH);
    if (ebene < 0) return id;

    const std::string gruppe = getPfadPraefix(meta_->getPfadName(id.getPfadName()), ebene);
    const std::string indexFeld = feldWertIndex_.getIndexFeldName(gruppe);
    // Keeps the indices up to and including the semantic one and adds a 1 for the index field
    // itself: {2, INDEX_SEMANTISCH, 5} becomes {2, INDEX_SEMANTISCH, 1}. The semantic index stays
    // unresolved; the readers of values follow it later.
    std::vector<int> indizes = subVector(id.getIndizes(), 0, ebene + 1);
    indizes.push_back(1);
    return {indexFeld.empty() ? gruppe : indexFeld,
            std::move(indizes),
            USB_OHNE_NUMMERIERUNG,
            {},
            id.getSemanticIndexSpec()};
}

const std::string& FeldWerteSpeicher::getSemantischenSchluessel(const SemanticIndexSpec& spec) const {
    // A referenced field is read through getWert, which may meet a semantic index again and return
    // here. The chain ends at a literal key or a plain identifier. A reference without value
    // yields the empty text as key.
    return spec.isReferenz() ? getWert(*spec.getReferenz()) : spec.getSchluessel();
}

int FeldWerteSpeicher::findeZeile(const std::string& gruppenPfad, const std::string& schluessel) const {
    // A root container has no enclosing instance, so the indices to search within are empty.
    return feldWertIndex_.findeZeile('/' + gruppenPfad, {}, schluessel);
}

std::vector<std::string> FeldWerteSpeicher::getVorhandeneInstanzen(const std::vector<std::string>& feldnamen,
                                                                   const std::vector<int>& indexPraefix) const {
    std::set<std::string> schluessel;
    for (const auto& name : feldnamen) {
        const std::string gruppe = getGruppenPfad(name, *meta_);
        const auto& maxima = meta_->getContainerMaxIndices(gruppe);
        std::vector<int> praefix;
        // The last level is the repetition of the group itself and is left open, since its rows
        // are what is wanted. A level that cannot repeat is always 1; for the others the offset of
        // 1 skips the Usb number. With maxima {1, 5, 9} and `indexPraefix` {2, 1, 3} the search
        // runs within {1, 3}. A prefix that is too short for a repeating level makes `at` throw.
        for (std::size_t ebene = 0; ebene + 1 < maxima.size(); ++ebene) {
            praefix.push_back(maxima[ebene] == 1 ? 1 : indexPraefix.at(ebene + 1));
        }
        if (const auto* zeilen = feldWertIndex_.findeEintrag(gruppe, praefix)) {
            for (const auto& zeile : *zeilen) schluessel.insert(zeile.first);
        }
    }
    return {schluessel.begin(), schluessel.end()};
}

bool FeldWerteSpeicher::isFehlerhaft(const RtInternalIdentifier& id, bool auchUmgebende) const {
    return fehlerhafte_.contains(id) || (auchUmgebende && fehlerhafteGruppen_.contains(id));
}

void FeldWerteSpeicher::getFehlerhafteFelder(std::set<RtExternalIdentifier>& out) const {
    out.insert(fehlerhafteExtern_.begin(), fehlerhafteExtern_.end());
}

const FeldWerteSpeicher::UsbEintraege* FeldWerteSpeicher::getUsbEintraege(const std::string& pfadName) const {
    return finde(usbEintraege_, pfadName);
}

bool FeldWerteSpeicher::hasUsbEintraege(const std::string& pfadName) const {
    const UsbEintraege* eintraege = getUsbEintraege(pfadName);
    return eintraege != nullptr && !eintraege->empty();
}

int FeldWerteSpeicher::getAnzahlZeilen(const std::string& pfadName, int usb) const {
    const UsbEintraege* eintraege = getUsbEintraege(pfadName);
    const std::set<int>* zeilen = eintraege != nullptr ? finde(*eintraege, usb) : nullptr;
    // Counts the rows that occur, not the highest one: rows 1 and 3 give 2.
    return zeilen != nullptr ? static_cast<int>(zeilen->size()) : 0;
}

int FeldWerteSpeicher::getMaxUsb(const std::vector<std::string>& pfadNamen) const {
    int maxUsb = 0;
    for (const auto& name : pfadNamen) {
        // The map is sorted by Usb number, so its last key is the highest. The test comes first
        // because rbegin must not be read on an empty map.
        if (hasUsbEintraege(name)) maxUsb = std::max(maxUsb, getUsbEintraege(name)->rbegin()->first);
    }
    return maxUsb;
}

int FeldWerteSpeicher::getAnzahlUsb() const {
    if (!usbGesehen_) return 0;
    // One way counts the entries of the number mapping, the other takes the highest number stored,
    // so that values under 1 and 3 alone would give 3.
    return hatEintraege(*meta_) ? static_cast<int>(usbAbbildung_.getNummernZuordnung().size()) : maxUsbNummer_;
}

int FeldWerteSpeicher::getMaxIndex(std::size_t ebene) const {
    return ebene == 0 ? maxUsbNummer_ : getMaxIndexAufEbene(ebene - 1);
}

int FeldWerteSpeicher::getMaxIndexAufEbene(std::size_t ebene) const {
    return ebene < maxIndexProEbene_.size() ? maxIndexProEbene_[ebene] : 1;
}

int FeldWerteSpeicher::getHoechsteLfdNummer(const RtInternalIdentifier& id) const {
    const FeldEintrag* feld = finde(feldEintraege_, id.getPfadName());
    // The key must be built just as in registriereWiederholung, or the entry is not found.
    return feld != nullptr ? wertOder(feld->hoechsteLfdNummer, gruppenIndexVektor(id), 0) : 0;
}

// Catches up from where the last call stopped: with five instances stored and three booked,
// numbers 3 and 4 are registered now. This relies on instances being neither removed nor
// renumbered.
IndexEbenen& FeldWerteSpeicher::getIndexBuchfuehrung() {
    while (anzahlVerbucht_ < instanzen_.size()) indexBuchfuehrung_.registriere(instanzen_[anzahlVerbucht_++]);
    return indexBuchfuehrung_;
}

// Meta data is asked on the first use of a name only. The returned reference outlasts later
// insertions, because a std::map does not move its entries. `pfad` points to the string that the
// meta data returned, which must live as long as the entry.
FeldWerteSpeicher::FeldEintrag& FeldWerteSpeicher::feldEintrag(const std::string& name) {
    if (const auto bekannt = feldEintraege_.find(name); bekannt != feldEintraege_.end()) return bekannt->second;
    const std::string& pfad = meta_->getPfadName(name);
    return feldEintraege_[name] = {.pfad = &pfad,
                                   .formular = getErsterPfadSchritt(pfad),
                                   .hatLfdNummer = meta_->isEindeutig(name),
                                   .hatUsb = meta_->getUsbEbene(name) != USB_OHNE_NUMMERIERUNG,
                                   .istIndexFeld = meta_->isIndexField(name)};
}

void FeldWerteSpeicher::registriereWiederholung(const RtInternalIdentifier& id) {
    FeldEintrag& feld = feldEintrag(id.getPfadName());
    const std::vector<int>& indizes = id.getIndizes();
    std::size_t ebenen = indizes.size();
    // A running number is the last index and must not widen the bounds of the levels. For indices
    // {2, 1, 7} the 7 goes into the running-number maxima, while levels 0 and 1 take 2 and 1.
    if (feld.hatLfdNummer) {
        const int nummer = getLetzterIndex(id);
        int& hoechste = feld.hoechsteLfdNummer[gruppenIndexVektor(id)];
        hoechste = std::max(hoechste, nummer);
        maxLfdNummer_ = std::max(maxLfdNummer_, nummer);
        --ebenen;
    }
    // New levels start at 1, which keeps the lower bound that getMaxIndexAufEbene promises.
    if (maxIndexProEbene_.size() < ebenen) maxIndexProEbene_.resize(ebenen, 1);
    for (std::size_t ebene = 0; ebene < ebenen; ++ebene) {
        maxIndexProEbene_[ebene] = std::max(maxIndexProEbene_[ebene], indizes[ebene]);
    }
    maxUsbNummer_ = std::max(maxUsbNummer_, id.getUsb());
    if (feld.hatUsb) usbGesehen_ = true;
    // Filed under the first step of the path, so all fields of a form share one entry. The
    // identifier needs at least one index.
    usbEintraege_[feld.formular][id.getUsb()].insert(indizes.at(0));
}

void FeldWerteSpeicher::addFehlerhaftIntern(const RtInternalIdentifier& id) {
    const FeldEintrag& feld = feldEintrag(id.getPfadName());
    fehlerhafte_.insert(id);
    // Marks the enclosing groups from the inside out and stops at the first one already marked,
    // since those around it were marked along with it.
    auto gruppe = id.getUebergeordnet(*feld.pfad);
    while (gruppe && fehlerhafteGruppen_.insert(*gruppe).neu) gruppe = getUmgebendeGruppe(*gruppe, *meta_);
    // The index otherwise hears of a group through addWert alone, so a faulty index field reports
    // its group here without a value.
    if (feld.istIndexFeld) feldWertIndex_.erfasseGruppe(id);
}

// Plain identifiers skip the resolving step. The pointer stays valid while values are added,
// because push_back on a deque moves no elements.
const FeldWert* FeldWerteSpeicher::findeWert(const RtInternalIdentifier& id) const {
    const auto nummer =
        id.getSemanticIndexSpec().isLeer() ? instanzen_.find(id) : instanzen_.find(resolveIdentifier(id));
    return nummer ? &werte_[*nummer] : nullptr;
}

}  // namespace olvernrules_48_0
