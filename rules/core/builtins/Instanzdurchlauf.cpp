/*
 * Walks the instances of a list of templates and cuts each range to what the caller asked for.
 * `weiter` drives it: it uses up the current range, then takes the next template from
 * `ausstehend_`, which yields either one resolved instance or, through `beginneBereich`, a new
 * range. The flags on filters and cuts grow as templates are reached, so `isUnvollstaendig` speaks
 * for the whole list only once `weiter` has returned false.
 */
#include "rules/core/builtins/Instanzdurchlauf.h"

#include "rules/checks/run/FeldWerteSpeicher.h"

namespace olvernrules_48_0 {
namespace {

// A relative context has its last level left out and so not cut. `|=` does not short-circuit, so a
// cut on one level does not keep the later ones from being cut.
bool begrenzeOhneLfdNummer(IterationContext& kontext, const FeldWerteSpeicher& speicher, const EbenenMaske& maske) {
    const std::size_t ebenen = kontext.getAnzahlEbenen() - (kontext.isRelativ() ? 1 : 0);
    bool begrenzt = false;
    for (std::size_t ebene = 0; ebene < ebenen; ++ebene) {
        if (maske.ebeneOffen(ebene)) begrenzt |= kontext.begrenzeEbene(ebene, speicher.getMaxIndex(ebene));
    }
    return begrenzt;
}

}  // namespace

Instanzdurchlauf::Instanzdurchlauf(const RuntimeController& ctl, const IterationState& state,
                                   std::span<const IdentifierTemplate> templates, Zuschnitt zuschnitt)
    : ctl_(ctl), state_(&state), ausstehend_(templates), zuschnitt_(zuschnitt) {}

Instanzdurchlauf::Instanzdurchlauf(const RuntimeController& ctl, const IterationContext& kontext)
    : ctl_(ctl), iterator_(kontext.iterator()) {}

bool Instanzdurchlauf::weiter() {
    // A loop, since a range can turn out empty, and then the next template has its turn within the
    // same call.
    while (!iterator_ || !iterator_->hasNext()) {
        if (ausstehend_.empty()) return false;
        const IdentifierTemplate& tpl = ausstehend_.front();
        ausstehend_ = ausstehend_.subspan(1);
        // The old iterator was made from `kontext_`, which `beginneBereich` replaces, so it has to
        // go first.
        iterator_.reset();
        unvollstaendig_ |= hatFilter(tpl);

        if (!tpl.isWiederholbar() && !zuschnitt_.immerAlsBereich) {
            gefiltert_ = false;
            instanz_ = RuntimeController::makeIdentifier(*state_, tpl);
            return true;
        }
        beginneBereich(tpl);
    }
    instanz_ = iterator_->next();
    return true;
}

Status Instanzdurchlauf::getStatusStrengWennLeer() const {
    const Status status = getStatus();
    return status == Status::FEHLT ? getStatusStreng() : status;
}

void Instanzdurchlauf::beginneBereich(const IdentifierTemplate& tpl) {
    IterationContext& kontext = kontext_.emplace(tpl, *state_);
    gefiltert_ = hatFilter(tpl);
    // The cut must come before the iterator is made from the context.
    unvollstaendig_ |= begrenze(kontext);
    if (zuschnitt_.buchfuehrung) ctl_.nutzeBuchfuehrung(kontext);
    iterator_.emplace(kontext);
}

bool Instanzdurchlauf::begrenze(IterationContext& kontext) const {
    switch (zuschnitt_.grenze) {
        case Grenze::Daten:
            return ctl_.begrenzeBereich(kontext, false);
        case Grenze::Maske:
            return ctl_.begrenzeBereich(kontext, true);
        case Grenze::MaskeOhneLfdNummer:
            return begrenzeOhneLfdNummer(kontext, ctl_.getSpeicher(), ctl_.getRelevanteEbenen());
        case Grenze::Keine:
            break;
    }
    return false;
}

}  // namespace olvernrules_48_0
