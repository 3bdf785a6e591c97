// Conditions on which instances have a value.

#include <algorithm>

#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/core/builtins/Instanzdurchlauf.h"

namespace olvernrules_48_0 {

// Stops at the first instance without a value. If the walk finds none, the answer is left to
// `einwand`, which is told whether a template is both repeatable and filtered.
ValidType RuntimeController::einerLeer(const IterationState& state, const Templates& templates) const {
    for (Instanzdurchlauf lauf(*this, state, templates); lauf.weiter();) {
        if (!lauf.isVorhanden()) return ValidType::TRUE;
    }
    return einwand(
        std::ranges::any_of(templates, [](const auto& tpl) { return tpl.isWiederholbar() && hatFilter(tpl); }));
}

// Here every status other than `FEHLT` counts as given, so `NICHT_ANWENDBAR` also satisfies the
// condition. A walk without instances ends in `UNKNOWN`, never in `FALSE`.
ValidType RuntimeController::einerNichtLeer(const IterationState& state, const Templates& templates) const {
    // Only valid values set the bounds of the data, so a cut could drop a faulty one, which counts as given here.
    const Grenze grenze = speicher_->hatFehlerhafte() ? Grenze::Keine : Grenze::Maske;
    for (Instanzdurchlauf lauf(*this, state, templates, {grenze}); lauf.weiter();) {
        if (lauf.getStatusStreng() != Status::FEHLT) return ValidType::TRUE;
    }
    return ValidType::UNKNOWN;
}

// A walk that meets no instance gives `TRUE`; `zeilenNichtAufsteigend` relies on this to pass over
// an empty row.
ValidType RuntimeController::alleLeer(const IterationState& state, const Templates& templates) const {
    for (Instanzdurchlauf lauf(*this, state, templates, nurBelegte); lauf.weiter();) {
        if (lauf.isVorhanden()) return einwand(lauf.isGefiltert());
    }
    return ValidType::TRUE;
}

ValidType RuntimeController::alleNichtLeer(const IterationState& state, const Templates& templates) const {
    for (Instanzdurchlauf lauf(*this, state, templates); lauf.weiter();) {
        if (lauf.getStatusStreng() == Status::FEHLT) return ValidType::UNKNOWN;
    }
    return ValidType::TRUE;
}

// Statuses other than `VORHANDEN` and `FEHLT` set neither flag, so they conflict with nothing.
// With two filled instances and then a missing one, the third step has both flags set and ends the
// walk with `UNKNOWN`.
ValidType RuntimeController::alleOderKeiner(const IterationState& state, const Templates& templates) const {
    bool gefuellt = false;
    bool leer = false;
    for (Instanzdurchlauf lauf(*this, state, templates); lauf.weiter();) {
        const Status status = lauf.getStatusStrengWennLeer();
        gefuellt |= status == Status::VORHANDEN;
        leer |= status == Status::FEHLT;
        if (gefuellt && leer) return ValidType::UNKNOWN;
    }
    return ValidType::TRUE;
}

ValidType RuntimeController::hoechstensEinerNichtLeer(const IterationState& state, const Templates& templates) const {
    int anzahl = 0;
    // The predicate counts its own calls: the first returns false, the second returns true and so
    // reports the conflict.
    return keinKonflikt({*this, state, templates, {Grenze::Daten}}, [&](const auto&) { return ++anzahl > 1; });
}

// The lower bound is tested first because `hoechstensEinerNichtLeer` alone finds no conflict where
// nothing is filled.
ValidType RuntimeController::genauEinerNichtLeer(const IterationState& state, const Templates& templates) const {
    return einerNichtLeer(state, templates) == ValidType::TRUE ? hoechstensEinerNichtLeer(state, templates)
                                                               : ValidType::UNKNOWN;
}

// An undefined value satisfies this condition and `keinWertVorhanden` alike, so the two are not
// opposites and neither may be replaced by negating the other.
ValidType RuntimeController::wertVorhanden(const OZUValue& wert) {
    return wert.hatWert() || wert.isUndefiniert() ? ValidType::TRUE : einwand(wert.isLeer());
}

ValidType RuntimeController::keinWertVorhanden(const OZUValue& wert) {
    return alsValidType(!wert.hatWert() || wert.isUndefiniert() || wert.isLeer());
}

}  // namespace olvernrules_48_0
