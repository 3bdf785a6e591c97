/*
 * A template or a finished identifier is turned, together with an iteration state, into a range
 * with a start and an end for each layer, and each tuple of that range yields one identifier.
 * `setzeEbene` and the `begrenze` methods change this range to fit a fixed value or what the store
 * holds. For partial runs, `isTeilweiseRelevant` compares the layers that span several values with
 * the relevance patterns.
 */
#include "rules/core/iteration/IterationContext.h"

#include <algorithm>

#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/core/iteration/Auswertbarkeit.h"

namespace olvernrules_48_0 {

namespace {

/// Outlives every context, as the state of a template with a filter has to.
const IterationState& leererZustand() {
    static const IterationState leer;
    return leer;
}

}  // namespace

IterationContext::Iterator::Iterator(const IterationContext& kontext) : kontext_(&kontext), tupel_(kontext.bereich_) {}

// An ordinary copy of the iterator would keep pointing at the context of `other`; here the
// position carries over while context and range are those of `kopie`.
IterationContext::Iterator::Iterator(const Iterator& other, const IterationContext& kopie)
    : kontext_(&kopie), tupel_(other.tupel_, kopie.bereich_) {}

RtInternalIdentifier IterationContext::Iterator::next() {
    const IterationState tupel = tupel_.next();
    // The semantic index is resolved from the state the context was built with, not from the
    // current tuple, which supplies only the indices.
    const IterationState& zustand = kontext_->zustand_.waehle(kontext_->umgebend_);
    return erzeugeIdentifier(kontext_->pfadName_, tupel, kontext_->schluesselText_,
                             kontext_->semantisch_.resolve(zustand));
}

// A template without a semantic index gets an empty one, so `next` can resolve it without a null
// check.
IterationContext::IterationContext(const IdentifierTemplate& vorlage, const IterationState& zustand)
    : pfadName_(vorlage.getPfadName()),
      bereich_(erzeugeIterationsBereich(vorlage, zustand)),
      relativ_(vorlage.isRelativ()),
      semantisch_(vorlage.getSemanticIndexTemplate() ? *vorlage.getSemanticIndexTemplate() : SemanticIndexTemplate()),
      schluesselText_(vorlage.getSchluesselText()),
      zustand_(zustand),
      umgebend_(vorlage.isUmgebend()) {}

IterationContext::IterationContext(const IdentifierTemplate& vorlage) : IterationContext(vorlage, leererZustand()) {}

IterationContext::IterationContext(const RtInternalIdentifier& id, const IterationState& zustand)
    : pfadName_(id.getPfadName()),
      bereich_(erzeugeIterationsBereich(id, zustand)),
      relativ_(!isAbsolut(id)),
      semantisch_(erzeugeSemanticIndexTemplate(id.getSemanticIndexSpec())),
      schluesselText_(id.getSchluesselText()),
      zustand_(zustand),
      umgebend_(false) {}

RtInternalIdentifier IterationContext::ersterIdentifier() const {
    return iterator().next();
}

bool IterationContext::isEbeneIteriert(std::size_t ebene) const {
    // A range from 1 to 3 counts as iterated, one from 2 to 2 does not. A layer beyond the last
    // gives false, which `fixiertIterierteEbene` relies on when an identifier has more values than
    // there are layers.
    return ebene < getAnzahlEbenen() && bereich_.getBis()[ebene] > bereich_.getVon()[ebene];
}

void IterationContext::nutzeIndexEbenen(FeldWerteSpeicher& speicher) {
    bereich_.nutzeIndexEbenenWennGross(&speicher.getIndexBuchfuehrung());
}

void IterationContext::setzeEbene(std::size_t ebene, int wert) {
    bereich_.setStart(ebene, wert);
    bereich_.setEnde(ebene, wert);
}

bool IterationContext::begrenzeUsb(const FeldWerteSpeicher& speicher) {
    return begrenzeEbene(0, speicher.getMaxIndex(0));
}

bool IterationContext::begrenzeLetzteEbene(const FeldWerteSpeicher& speicher) {
    return begrenzeEbene(getAnzahlEbenen() - 1, speicher.getMaxLfdNummer());
}

bool IterationContext::begrenzeEbenen(const FeldWerteSpeicher& speicher, const EbenenMaske& maske,
                                      std::size_t ersteEbene) {
    // The last layer of a relative template holds running numbers, which have a maximum of their
    // own. The loop below therefore stops before it: of 4 layers, starting at 1, it limits layers
    // 1 and 2.
    bool geaendert = relativ_ && maske.letzteEbeneOffen() && begrenzeLetzteEbene(speicher);
    const std::size_t ende = getAnzahlEbenen() - (relativ_ ? 1 : 0);
    for (std::size_t ebene = ersteEbene; ebene < ende; ++ebene) {
        // The limit is applied before the flag is touched, so a change on one layer does not keep
        // later ones from being lowered.
        if (maske.ebeneOffen(ebene) && begrenzeEbene(ebene, speicher.getMaxIndex(ebene))) geaendert = true;
    }
    return geaendert;
}

bool IterationContext::liegtAusserhalb(const RtInternalIdentifier& id) const {
    const std::vector<int> werte = getUsbUndIndizes(id);
    for (std::size_t i = 0; i < std::min(werte.size(), getAnzahlEbenen()); ++i) {
        const int start = bereich_.getVon()[i];
        // Only positive numbers are compared, which leaves markers out. In a range from 2 to 4, a
        // 5 lies outside and a 0 does not.
        if (start > 0 && werte[i] > 0 && (werte[i] < start || werte[i] > bereich_.getBis()[i])) return true;
    }
    return false;
}

bool IterationContext::isTeilweiseRelevant(const FeldWerteSpeicher& speicher, bool mitUmgebenden) const {
    if (isUnvollstaendig(speicher, mitUmgebenden)) return true;
    const IdentifierTemplate& schluesselFeld = semantisch_.getFeld();
    // Rows chosen by key also depend on the key field, so its instances are checked as a range of
    // their own, in the same state.
    return !schluesselFeld.isRelativUnbestimmt() &&
           IterationContext(schluesselFeld, zustand_).isUnvollstaendig(speicher, mitUmgebenden);
}

bool IterationContext::isUnvollstaendig(const FeldWerteSpeicher& speicher, bool mitUmgebenden) const {
    const auto relevante = speicher.getRelevanteNachPfad().find(pfadName_);
    if (relevante == speicher.getRelevanteNachPfad().end()) return true;
    // A pattern that meets the range but names a single value on an iterated layer stands for some
    // instances only: if the layer runs from 1 to 5 and the pattern says 2, the other four are not
    // covered by it.
    const bool nurEinzelne = std::ranges::any_of(relevante->second, [this](const RtInternalIdentifier& id) {
        return !liegtAusserhalb(id) && fixiertIterierteEbene(id);
    });
    // Here no overlapping pattern singles out a value on an iterated layer, so the first
    // identifier can answer for the rest. It is built last because an empty range makes it throw.
    return nurEinzelne || !isAuswertbar(ersterIdentifier(), speicher, mitUmgebenden);
}

bool IterationContext::fixiertIterierteEbene(const RtInternalIdentifier& id) const {
    const std::vector<int> werte = getUsbUndIndizes(id);
    for (std::size_t ebene = 0; ebene < werte.size(); ++ebene) {
        if (isEbeneIteriert(ebene) && werte[ebene] != INDEX_BELIEBIG) return true;
    }
    return false;
}

}  // namespace olvernrules_48_0
