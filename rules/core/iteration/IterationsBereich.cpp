/*
 * Enumerates the index tuples of a range by a recursive search over its layers. The iterator looks
 * one tuple ahead: construction searches for the first, and next hands out the stored one and
 * searches again. Numbers can be checked against the data, keys come from a fixed key or the
 * store, and the filter judges complete tuples. Narrow a range before taking an iterator, because
 * the iterator has already looked ahead.
 */
#include "rules/core/iteration/IterationsBereich.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/core/identifiers/IndexVektor.h"
#include "rules/core/iteration/IndexEbenen.h"

namespace olvernrules_48_0 {

namespace {

constexpr std::int64_t groessterKleinerBereich = 100;

// Widening to 64 bits first keeps the subtraction from overflowing. Layer 3 to 5 has size 3, layer
// 5 to 4 has size 0.
std::int64_t groesse(int von, int bis) {
    return std::int64_t{bis} - von + 1;
}

std::int64_t begrenzeAufInt(std::int64_t wert) {
    return std::clamp<std::int64_t>(wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

IterationsBereich::Iterator::Iterator(const IterationsBereich& bereich) : bereich_(&bereich), aktuell_(bereich.von_) {
    hatNaechsten_ = weiter(0, true);
}

// Keeps position, keys and lookahead and only redirects the pointer, so no search is repeated.
IterationsBereich::Iterator::Iterator(Iterator other, const IterationsBereich& kopie) : Iterator(std::move(other)) {
    bereich_ = &kopie;
}

IterationState IterationsBereich::Iterator::next() {
    if (!hatNaechsten_) throw std::runtime_error("NoSuchElement");
    IterationState zustand(aktuell_, aktuellerSchluessel_);
    hatNaechsten_ = weiter(0, false);
    return zustand;
}

// Finds the next tuple that keeps the layers above `ebene` as they are. With `frisch` the layer starts anew; otherwise
// the layers below it move first, and it moves on only when they are used up, which starts them anew.
bool IterationsBereich::Iterator::weiter(std::size_t ebene, bool frisch) {
    // Past the last layer the tuple is complete. A fresh one counts if the filter takes it; an old
    // one was handed out before, so false makes the last layer move.
    if (ebene == aktuell_.size()) {
        const IIterationsFilter* filter = bereich_->filter_;
        return frisch && (filter == nullptr || filter->akzeptiert(IterationState(aktuell_, aktuellerSchluessel_,
                                                                                 bereich_->umgebenderZustand_)));
    }
    // Between (1,1) and (2,2), the step after (1,2) finds layer 1 used up, so layer 0 moves to 2
    // and layer 1 restarts at 1, giving (2,1).
    if (!frisch && weiter(ebene + 1, false)) return true;
    return static_cast<int>(ebene) == bereich_->markerPosition_ ? naechsterSchluessel(ebene, frisch)
                                                                : zaehleWeiter(ebene, frisch);
}

// A layer that starts anew takes its value whether or not the data has it.
bool IterationsBereich::Iterator::zaehleWeiter(std::size_t ebene, bool frisch) {
    // The 64-bit counter lets the loop end even when the layer reaches the largest int.
    const std::int64_t start = frisch ? bereich_->von_[ebene] : std::int64_t{aktuell_[ebene]} + 1;
    for (std::int64_t wert = start; wert <= bereich_->bis_[ebene]; ++wert) {
        // kommtVor and the deeper layers read the tuple built so far, so the value is stored
        // before they are asked.
        aktuell_[ebene] = static_cast<int>(wert);
        if ((frisch || kommtVor(ebene)) && weiter(ebene + 1, true)) return true;
    }
    return false;
}

// The keys are loaded when the layer starts anew, for the tuple as it then stands, and reused for
// the later steps.
bool IterationsBereich::Iterator::naechsterSchluessel(std::size_t ebene, bool frisch) {
    if (frisch) schluessel_ = bereich_->ladeSchluessel(aktuell_);
    auto naechster = schluessel_.begin();
    if (!frisch) {
        // The binary search needs the keys in ascending order. With keys a, b, c and current key b
        // it lands on b, and the increment below moves on to c.
        naechster = std::ranges::lower_bound(schluessel_, aktuellerSchluessel_);
        if (naechster == schluessel_.end() || *naechster != aktuellerSchluessel_) {
            throw std::runtime_error("Current value not in iteration interval?!?");
        }
        ++naechster;
    }
    for (; naechster != schluessel_.end(); ++naechster) {
        aktuellerSchluessel_ = *naechster;
        if (weiter(ebene + 1, true)) return true;
    }
    return false;
}

// Without index layers every number counts as present. With the marker at position 1, the tuple
// (1, key, 3) is looked up as (1, INDEX_SEMANTISCH, 3) on level 0: levels leave out the Usb
// number, hence marker - 1.
bool IterationsBereich::Iterator::kommtVor(std::size_t ebene) const {
    if (bereich_->indexEbenen_ == nullptr) return true;
    const int laenge = static_cast<int>(ebene) + 1;
    std::vector<int> praefix = subVector(aktuell_, 0, laenge);
    if (!bereich_->hatMarker()) return bereich_->indexEbenen_->enthaelt(std::move(praefix), bereich_->ebene_);

    const int marker = bereich_->markerPosition_;
    if (marker < laenge) praefix[marker] = INDEX_SEMANTISCH;
    return bereich_->indexEbenen_->enthaelt(std::move(praefix), marker - 1);
}

IterationsBereich::IterationsBereich(std::vector<int> von, std::vector<int> bis)
    : von_(std::move(von)), bis_(std::move(bis)), markerPosition_(indexOf(von_, INDEX_SCHLUESSELITERATION)) {
    if (von_.size() != bis_.size()) throw std::invalid_argument("start and end of an iteration differ in size");
}

IterationsBereich::IterationsBereich(std::vector<int> von, std::vector<int> bis, IndexEbenen* indexEbenen, int ebene)
    : IterationsBereich(std::move(von), std::move(bis)) {
    indexEbenen_ = indexEbenen;
    ebene_ = ebene;
}

IterationsBereich::IterationsBereich(std::vector<int> von, std::vector<int> bis, IndexEbenen* indexEbenen,
                                     std::vector<std::string> schluesselGruppen, const FeldWerteSpeicher* speicher)
    : IterationsBereich(std::move(von), std::move(bis)) {
    indexEbenen_ = indexEbenen;
    schluesselGruppen_ = std::move(schluesselGruppen);
    speicher_ = speicher;
}

IterationsBereich::IterationsBereich(std::vector<int> von, std::vector<int> bis,
                                     std::vector<std::string> schluesselGruppen, const FeldWerteSpeicher* speicher)
    : IterationsBereich(std::move(von), std::move(bis), nullptr, std::move(schluesselGruppen), speicher) {}

IterationsBereich::IterationsBereich(std::vector<int> von, std::vector<int> bis, const IIterationsFilter* filter,
                                     const IterationState* umgebenderZustand)
    : IterationsBereich(std::move(von), std::move(bis)) {
    filter_ = filter;
    umgebenderZustand_ = umgebenderZustand;
}

IterationState IterationsBereich::naechsterOderStart() const {
    if (Iterator tupel = iterator(); tupel.hasNext()) return tupel.next();
    std::vector<int> start = von_;
    if (hatMarker()) start[markerPosition_] = 1;
    return {std::move(start), {}};
}

// Counts by the bounds alone, without regard to keys, data or filter. Sizes 100000 and 100000 are
// held at 2147483647, and a further layer of size 0 still gives 0.
int IterationsBereich::anzahl() const {
    std::int64_t produkt = 1;
    for (std::size_t i = 0; i < von_.size(); ++i) {
        produkt = begrenzeAufInt(produkt * begrenzeAufInt(groesse(von_[i], bis_[i])));
    }
    return static_cast<int>(produkt);
}

// Returning at the first product above 100 also keeps the 64-bit product from overflowing. 10 by
// 10 tuples are small, 10 by 11 large; an empty layer counts as 1.
bool IterationsBereich::istGross() const {
    std::int64_t produkt = 1;
    for (std::size_t i = 0; i < von_.size(); ++i) {
        produkt *= std::max<std::int64_t>(groesse(von_[i], bis_[i]), 1);
        if (produkt > groessterKleinerBereich) return true;
    }
    return false;
}

void IterationsBereich::nutzeIndexEbenenWennGross(IndexEbenen* indexEbenen) {
    if (istGross()) indexEbenen_ = indexEbenen;
}

// On layer 1 to 10, a limit of 4 gives 1 to 4 and a limit of 0 gives 1 to 1. A layer 3 to 3 stays
// as it is even under a limit of 1.
bool IterationsBereich::begrenzeEnde(std::size_t ebene, int wert) {
    if (von_.at(ebene) == bis_[ebene] || wert >= bis_[ebene]) return false;
    bis_[ebene] = std::max(wert, von_[ebene]);
    return true;
}

bool IterationsBereich::fixiereEbene(std::size_t ebene, int wert) {
    if (wert == INDEX_BELIEBIG) return true;
    if (wert < von_.at(ebene) || wert > bis_[ebene]) return false;
    von_[ebene] = bis_[ebene] = wert;
    return true;
}

// Index i belongs to layer i + 1, as layer 0 is the Usb number. Layers narrowed before a failure
// stay narrowed.
bool IterationsBereich::fixiereEbenen(const std::vector<int>& indizes) {
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        if (!fixiereEbene(i + 1, indizes[i])) return false;
    }
    return true;
}

// A fixed key goes before the store. With neither, the marker layer has no keys and the range
// yields no tuple.
std::vector<std::string> IterationsBereich::ladeSchluessel(const std::vector<int>& tupel) const {
    if (!festerSchluessel_.empty()) return {festerSchluessel_};
    if (speicher_ == nullptr) return {};
    return speicher_->getVorhandeneInstanzen(schluesselGruppen_, tupel);
}

EbenenSpezifikation startEndIndicesToLayerSpecs(const std::vector<int>& start, const std::vector<int>& ende) {
    if (start.size() != ende.size()) {
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with different "
            "sizes!");
    }
    EbenenSpezifikation ebenen(start.size());
    for (std::size_t i = 0; i < ebenen.size(); ++i) ebenen[i] = {start[i], ende[i]};
    return ebenen;
}

std::pair<std::vector<int>, std::vector<int>> layerSpecsToStartEndIndices(const EbenenSpezifikation& ebenen) {
    std::vector<int> start(ebenen.size());
    std::vector<int> ende(ebenen.size());
    std::ranges::transform(ebenen, start.begin(), &Intervall::first);
    std::ranges::transform(ebenen, ende.begin(), &Intervall::second);
    return {std::move(start), std::move(ende)};
}

// Only the first of the pair is tested and both are replaced: with values (1, 7, 3), such a layer
// at position 2 becomes 3 to 3.
EbenenSpezifikation resolveLayerSpecs(EbenenSpezifikation ebenen, const std::vector<int>& werte) {
    for (std::size_t i = 0; i < ebenen.size(); ++i) {
        if (ebenen[i].first == INDEX_AUS_ZUSTAND) ebenen[i].first = ebenen[i].second = wertAusZustand(werte, i);
    }
    return ebenen;
}

IterationsBereich erzeugeIterationsBereich(const EbenenSpezifikation& ebenen, const IIterationsFilter* filter,
                                           const IterationState* umgebenderZustand) {
    auto [start, ende] = layerSpecsToStartEndIndices(ebenen);
    IterationsBereich bereich(std::move(start), std::move(ende), filter, umgebenderZustand);
    if (umgebenderZustand != nullptr) bereich.setFesterSchluessel(umgebenderZustand->getName());
    return bereich;
}

IterationsBereich erzeugeIterationsBereich(const IdentifierTemplate& vorlage, const IterationState& zustand) {
    // A reference, because the range keeps the address of this state for its filter.
    const IterationState& quelle = zustand.waehle(vorlage.isUmgebend());
    return erzeugeIterationsBereich(resolveLayerSpecs(vorlage.getEbenenSpezifikation(), quelle.getIndizes()),
                                    vorlage.getFilter(), &quelle);
}

IterationsBereich erzeugeIterationsBereich(const RtInternalIdentifier& id, const IterationState& zustand) {
    const std::vector<int> tupel = getUsbUndIndizes(id);
    return erzeugeIterationsBereich(resolveLayerSpecs(startEndIndicesToLayerSpecs(tupel, tupel), zustand.getIndizes()),
                                    nullptr, &zustand);
}

}  // namespace olvernrules_48_0
