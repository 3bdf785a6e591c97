/*
 * While values are stored, this index collects which rows of repeated groups exist and which key
 * each row carries; afterwards it leads from a key to its row. `erfasse` feeds three tables: keys
 * by group and prefix, rows under each index field, and the group instances seen. Several metadata
 * answers are cached by name because `erfasse` would otherwise ask for them again with each value.
 * `ermittleStandardwertFelder` belongs after the last value: it judges by the rows and keys
 * recorded so far and then empties the noted rows.
 */
#include "rules/core/iteration/FeldWertIndex.h"

#include <string_view>

#include "rules/core/identifiers/IndexVektor.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/Nachschlagen.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

namespace {

/// The indices of a field instance without its row and its running number.
std::vector<int> praefixVon(const RtInternalIdentifier& id) {
    // For {3, 2, 1} this leaves {3}: row 2 and running number 1 fall away.
    return subVector(id.getIndizes(), 0, static_cast<int>(id.getIndizes().size()) - 2);
}

std::string_view ohneEndzeichen(std::string_view text, char zeichen) {
    while (text.ends_with(zeichen)) text.remove_suffix(1);
    return text;
}

}  // namespace

FeldWertIndex::FeldWertIndex(const IMetaDataValidierung* meta) : meta_(meta), hatIndexFelder_(meta->hatIndexFields()) {}

void FeldWertIndex::erfasse(const RtInternalIdentifier& id, const std::string& wert) {
    if (isIndexFeld(id.getPfadName())) erfasseSchluessel(id, wert);
    erfasseInstanz(id);
    erfasseGruppen(id);
}

void FeldWertIndex::erfasseSchluessel(const RtInternalIdentifier& id, const std::string& wert) {
    const std::vector<int> praefix = praefixVon(id);
    const int zeile = id.getIndizes().at(praefix.size());
    const std::string gruppe = getUebergeordnetenPfad(meta_->getPfadName(id.getPfadName()));
    // The normalised text is the key, so `findeZeile` has to normalise what it looks for in the
    // same way.
    zeilen_[gruppe][praefix][normalisiereSchluessel(id.getPfadName(), wert)] = zeile;
}

void FeldWertIndex::erfasseInstanz(const RtInternalIdentifier& id) {
    if (!hatIndexFelder_) return;
    for (const auto& indexFeld : getIndexFeldPfade(getGruppenPfad(id.getPfadName(), *meta_))) {
        // The depth of the index field's path gives the position of its row; what lies before is
        // the prefix. With a depth of 2, {3, 2, 1} notes row 2 under {3}.
        const int ebene = getTiefe(indexFeld) - 1;
        indexFeldZeilen_[indexFeld][subVector(id.getIndizes(), 0, ebene)].insert(id.getIndizes().at(ebene));
    }
}

void FeldWertIndex::erfasseGruppe(const RtInternalIdentifier& id) {
    // The name of the index field serves as key, just as `getGruppen` chooses it for a group with
    // exactly one index field, so both ways of recording meet in the same set.
    gruppen_[id.getPfadName()].insert(praefixVon(id));
}

bool FeldWertIndex::isGruppeVorhanden(const RtInternalIdentifier& id) const {
    const auto* praefixe = finde(gruppen_, id.getPfadName());
    return praefixe != nullptr && praefixe->contains(praefixVon(id));
}

const FeldWertIndex::ZeilenNachSchluessel* FeldWertIndex::findeEintrag(const std::string& gruppe,
                                                                       const std::vector<int>& praefix) const {
    const auto* instanzen = finde(zeilen_, gruppe);
    return instanzen != nullptr ? finde(*instanzen, praefix) : nullptr;
}

int FeldWertIndex::findeZeile(const std::string& gruppe, const std::vector<int>& praefix,
                              const std::string& schluessel) const {
    const ZeilenNachSchluessel* zeilen = findeEintrag(gruppe, praefix);
    if (zeilen == nullptr) return ZEILE_UNBEKANNT;
    const std::string indexFeld = getIndexFeldName(gruppe);
    // Without this step a search for "007" in a number field would miss the row stored under "7".
    // If the group has no index field or several, the text is looked up as given.
    const std::string gesucht = indexFeld.empty() ? schluessel : normalisiereSchluessel(indexFeld, schluessel);
    return wertOder(*zeilen, gesucht, ZEILE_UNBEKANNT);
}

bool FeldWertIndex::istZeileOhneSchluessel(const std::string& gruppe, const std::vector<int>& praefix) const {
    const ZeilenNachSchluessel* zeilen = findeEintrag(gruppe, praefix);
    return zeilen == nullptr || zeilen->empty();
}

const std::set<std::string>& FeldWertIndex::getIndexFeldPfade(const std::string& gruppe) {
    if (const auto bekannt = indexFeldPfade_.find(gruppe); bekannt != indexFeldPfade_.end()) return bekannt->second;

    std::set<std::string> pfade;
    if (!gruppe.empty()) {
        for (const IMetaFeld* feld : *meta_->getIndexFields(gruppe)) pfade.insert(lies(*feld, feldkey::pfadName));
        // The recursion ends at the empty path. Outer groups enter the cache on the way, so groups
        // side by side share that work; the map's references stay valid while it grows.
        const auto& umgebende = getIndexFeldPfade(getUebergeordnetenPfad(gruppe));
        pfade.insert(umgebende.begin(), umgebende.end());
    }
    return indexFeldPfade_[gruppe] = std::move(pfade);
}

std::string FeldWertIndex::getIndexFeldName(const std::string& gruppe) const {
    const auto& felder = *meta_->getIndexFields(gruppe);
    return felder.size() == 1 ? lies(*felder.front(), feldkey::uniqueName) : std::string();
}

std::string FeldWertIndex::normalisiereSchluessel(const std::string& feldName, const std::string& wert) const {
    if (wert.empty() || !isZahlFeld(feldName, *meta_)) return wert;

    // The sign is set aside so that the zeros behind it count as leading ones.
    const bool negativ = wert.front() == '-';
    std::string_view betrag = std::string_view(wert).substr(negativ ? 1 : 0);
    while (betrag.starts_with('0')) betrag.remove_prefix(1);
    const char trenner = meta_->getDezimalTrenner();
    // Trailing zeros may go only behind a separator: "100" stays, while with a comma "7,50"
    // becomes "7,5" and "7,00" becomes "7", losing the separator as well.
    if (contains(betrag, trenner)) betrag = ohneEndzeichen(ohneEndzeichen(betrag, '0'), trenner);
    // Zero in any spelling has been stripped to nothing by now. Returning before the sign is put
    // back gives "-0,00" and "0" the same key.
    if (betrag.empty()) return "0";
    return std::string(negativ ? "-" : "").append(betrag);
}

bool FeldWertIndex::hatStandardwert(const std::string& uniqueName) const {
    return !getStandardwert(uniqueName, *meta_).empty();
}

std::set<RtInternalIdentifier> FeldWertIndex::ermittleStandardwertFelder() {
    std::set<RtInternalIdentifier> felder;
    for (const auto& [pfad, instanzen] : indexFeldZeilen_) {
        const std::string& name = meta_->getUniqueName(pfad);
        if (!hatStandardwert(name) || meta_->isExplicitlyMandatory(name)) continue;
        const std::string gruppe = getUebergeordnetenPfad(pfad);
        for (const auto& [praefix, zeilen] : instanzen) {
            // With several rows it would be open which one the default belongs to, and a recorded
            // key means that the field is not missing.
            if (zeilen.size() != 1 || !istZeileOhneSchluessel(gruppe, praefix)) continue;
            std::vector<int> indizes = praefix;
            // The identifier is put together again from prefix, row and running number 1: prefix
            // {3} with row 2 gives {3, 2, 1}.
            indizes.push_back(*zeilen.begin());
            indizes.push_back(1);
            felder.emplace(name, std::move(indizes), USB_OHNE_NUMMERIERUNG);
        }
    }
    indexFeldZeilen_.clear();
    indexFeldPfade_.clear();
    return felder;
}

void FeldWertIndex::erfasseGruppen(const RtInternalIdentifier& id) {
    const std::vector<int>& indizes = id.getIndizes();
    // The groups come from the outside in, and each prefix extends the one before. Once a position
    // is missing, the remaining groups would lack it too.
    for (const auto& [instanzen, praefix] : getGruppen(id.getPfadName())) {
        gruppenInstanz_.clear();
        for (const std::size_t position : praefix) {
            if (position >= indizes.size()) return;  // too few indices to name this group or any within it
            gruppenInstanz_.push_back(indizes[position]);
        }
        instanzen->insert(gruppenInstanz_);
    }
}

const std::vector<FeldWertIndex::Gruppe>& FeldWertIndex::getGruppen(const std::string& name) {
    if (const auto bekannt = gruppenJeName_.find(name); bekannt != gruppenJeName_.end()) return bekannt->second;

    // A field's indices skip the groups without a "MaxIndex"; a container's own indices do not.
    // Either way such a group has no rows to tell apart, and the prefix of a group takes only the levels with rows.
    const std::string& pfad = meta_->getPfadName(name);
    const bool istContainer = meta_->isContainer(pfad);
    const std::string innerste = istContainer ? pfad : getUebergeordnetenPfad(pfad);
    const std::vector<long>& maxima = meta_->getContainerMaxIndices(innerste);
    std::vector<Gruppe> gruppen;
    std::vector<std::size_t> praefix;
    std::size_t position = 0;
    // With the maxima {5, 0, 3, 2}, the innermost group gets the prefix positions {0, 1} for a
    // field but {0, 2} for a container, whose indices also count the level without rows.
    for (std::size_t ebene = 0; ebene < maxima.size(); ++ebene) {
        const bool mitZeilen = maxima[ebene] != 0;
        if (mitZeilen) {
            const std::string gruppe = getPfadPraefix(pfad, ebene);
            const std::string indexFeld = getIndexFeldName(gruppe);
            // The group is added before its own position joins the prefix, since its row does not
            // tell its instances apart. The pointer stays valid because map nodes do not move, and
            // a set created here stays empty, thus absent to `isGruppeVorhanden`, until an
            // instance is noted.
            gruppen.push_back({&gruppen_[indexFeld.empty() ? gruppe : indexFeld], praefix});
            praefix.push_back(position);
        }
        if (mitZeilen || istContainer) ++position;
    }
    return gruppenJeName_[name] = std::move(gruppen);
}

bool FeldWertIndex::isIndexFeld(const std::string& name) {
    // `try_emplace` looks up and reserves the place in one go, so the metadata is asked once per
    // name.
    const auto [eintrag, neu] = istIndexFeld_.try_emplace(name);
    if (neu) eintrag->second = meta_->isIndexField(name);
    return eintrag->second;
}

}  // namespace olvernrules_48_0
