/*
 * Runs two nested levels: the outer range yields a tuple, whose values fix the leading layers of
 * every context, and the contexts' iterators are then drained in list order. Construction and
 * begrenze already set up the first outer tuple, so next can be called at once. The iterators are
 * bound to the object's own range and contexts, so a copy has to rebind them to its own.
 */
#include "rules/core/iteration/MehrfachIteration.h"

#include <algorithm>

#include "rules/checks/run/FeldWerteSpeicher.h"

namespace olvernrules_48_0 {

MehrfachIteration::MehrfachIteration(const IdentifierTemplate& haupt, const std::vector<IdentifierTemplate>& vorlagen,
                                     const IterationState& zustand)
    : bereich_(erzeugeIterationsBereich(haupt, zustand)), iterator_(bereich_) {
    const IterationState aeussere = iterator_.next();
    kontexte_.reserve(vorlagen.size());
    for (const auto& vorlage : vorlagen) kontexte_.emplace_back(vorlage, zustand);
    setzeAuf(aeussere);
}

MehrfachIteration::MehrfachIteration(const MehrfachIteration& other)
    : bereich_(other.bereich_),
      iterator_(other.iterator_, bereich_),
      kontexte_(other.kontexte_),
      position_(other.position_),
      hatNaechsten_(other.hatNaechsten_) {
    uebernimmIteratoren(other);
}

MehrfachIteration& MehrfachIteration::operator=(const MehrfachIteration& other) {
    // Without this test uebernimmIteratoren would clear the very iterators it is about to copy.
    if (this == &other) return *this;
    bereich_ = other.bereich_;
    iterator_ = IterationsBereich::Iterator(other.iterator_, bereich_);
    kontexte_ = other.kontexte_;
    position_ = other.position_;
    hatNaechsten_ = other.hatNaechsten_;
    uebernimmIteratoren(other);
    return *this;
}

RtInternalIdentifier MehrfachIteration::next() {
    while (hatNaechsten_) {
        // position_ stays on the current template between calls; setzeAuf resets it to 0 with each
        // outer tuple.
        for (; position_ < iteratoren_.size(); ++position_) {
            if (iteratoren_[position_].hasNext()) return iteratoren_[position_].next();
        }
        naechsteAeussere();
    }
    return {{}, {}, USB_OHNE_NUMMERIERUNG};
}

bool MehrfachIteration::naechsteAeussere() {
    hatNaechsten_ = iterator_.hasNext();
    if (hatNaechsten_) setzeAuf(iterator_.next());
    return hatNaechsten_;
}

bool MehrfachIteration::isTeilweiseRelevant(const FeldWerteSpeicher& speicher, bool mitUmgebenden) const {
    return std::ranges::any_of(kontexte_, [&](const IterationContext& kontext) {
        return kontext.isTeilweiseRelevant(speicher, mitUmgebenden);
    });
}

void MehrfachIteration::begrenze(FeldWerteSpeicher& speicher, const EbenenMaske& maske) {
    const std::size_t aeussereEbenen = bereich_.getAnzahlEbenen();
    for (std::size_t ebene = 0; ebene < aeussereEbenen; ++ebene) {
        if (maske.ebeneOffen(ebene)) bereich_.begrenzeEnde(ebene, speicher.getMaxIndex(ebene));
    }
    bereich_.nutzeIndexEbenenWennGross(&speicher.getIndexBuchfuehrung());
    for (auto& kontext : kontexte_) {
        kontext.begrenzeEbenen(speicher, maske, aeussereEbenen);
        kontext.nutzeIndexEbenen(speicher);
    }
    // The old iterator had looked ahead with the old ends, so a new one is taken once all
    // narrowing is done.
    iterator_ = bereich_.iterator();
    setzeAuf(iterator_.next());
    hatNaechsten_ = true;
}

void MehrfachIteration::setzeAuf(const IterationState& aeussere) {
    const std::vector<int>& werte = aeussere.getIndizes();
    iteratoren_.clear();
    for (auto& kontext : kontexte_) {
        for (std::size_t ebene = 0; ebene < werte.size(); ++ebene) kontext.setzeEbene(ebene, werte[ebene]);
        // Built after the layers are set, so that it starts within the current outer tuple.
        iteratoren_.emplace_back(kontext);
    }
    position_ = 0;
}

// Iterator i belongs to context i, so kontexte_ must be copied before this is called.
void MehrfachIteration::uebernimmIteratoren(const MehrfachIteration& other) {
    iteratoren_.clear();
    for (std::size_t i = 0; i < other.iteratoren_.size(); ++i)
        iteratoren_.emplace_back(other.iteratoren_[i], kontexte_[i]);
}

}  // namespace olvernrules_48_0
