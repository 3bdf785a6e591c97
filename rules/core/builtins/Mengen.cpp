// Conditions that hold the values of all instances against a set or against each other.

#include <algorithm>
#include <utility>

#include "rules/checks/dates/DatumBereich.h"
#include "rules/core/builtins/Instanzdurchlauf.h"
#include "rules/core/builtins/Vergleichswert.h"
#include "rules/core/iteration/MetaZugriff.h"

namespace olvernrules_48_0 {
namespace {

/// Values to look those of some field references up in: numbers when the first of these is a number field, else texts.
class Wertemenge {
public:
    // The kind is settled before the first insert, because `insert` and `contains` convert by it.
    // An empty template list means texts.
    Wertemenge(const RuntimeController& ctl, const Templates& templates, const std::set<std::string>& texte = {})
        : zahlen_(!templates.empty() && ctl.isZahlFeld(templates.front().getPfadName())) {
        for (const auto& text : texte) insert(text);
    }

    /// False when the value was there already.
    bool insert(std::string text) { return werte_.insert(alsVergleichswert(std::move(text), zahlen_)).second; }
    // Converts like `insert`, so that a stored value and one looked up are compared as the same
    // kind.
    bool contains(std::string text) const { return werte_.contains(alsVergleichswert(std::move(text), zahlen_)); }

private:
    bool zahlen_;
    std::set<Vergleichswert> werte_;
};

/// Whether a template ranges over Usb numbers of which a partial run shows only some.
bool hatVerborgeneUsb(const RuntimeController& ctl, const Templates& templates) {
    // Neither a fixed Usb number nor one taken from the state counts here, since `isUsbIteriert`
    // is false for both.
    return std::ranges::any_of(
        templates, [&](const auto& tpl) { return isUsbIteriert(tpl) && !ctl.isAlleUsbRelevant(tpl.getPfadName()); });
}

/// Adds the values of all instances; false when one cannot be read. `unvollstaendig` tells whether more could come.
bool sammleWerte(const RuntimeController& ctl, const IterationState& state, const Templates& templates,
                 Wertemenge& werte, bool& unvollstaendig) {
    // With hidden Usb numbers the set could not be known in full, so the caller gets false before
    // the walk starts.
    if (hatVerborgeneUsb(ctl, templates)) return false;
    bool einerFehlt = false;
    Instanzdurchlauf lauf(ctl, state, templates, {Grenze::MaskeOhneLfdNummer});
    while (lauf.weiter()) {
        const Status status = lauf.getStatus();
        // Leaves `unvollstaendig` untouched and `werte` partly filled; after false, callers must
        // use neither.
        if (status == Status::NICHT_ANWENDBAR) return false;
        if (status == Status::VORHANDEN) werte.insert(lauf.getWertText());
        einerFehlt |= status == Status::FEHLT;
    }
    // Read only after the walk has ended, when every template has been reached and its filter or
    // cut is known.
    unvollstaendig = einerFehlt || lauf.isUnvollstaendig();
    return true;
}

/// Adds the values that can be read, and tells whether a template has a filter.
bool sammleVorhandeneWerte(const RuntimeController& ctl, const IterationState& state, const Templates& templates,
                           Wertemenge& werte) {
    // Unlike `sammleWerte`, this passes over instances that are missing or cannot be evaluated.
    // That suits a test that objects to a hit, since a value not collected cannot cause one.
    for (Instanzdurchlauf lauf(ctl, state, templates, nurBelegte); lauf.weiter();) {
        if (lauf.isVorhanden()) werte.insert(lauf.getWertText());
    }
    return std::ranges::any_of(templates, hatFilter);
}

bool istKeinerVorhanden(const RuntimeController& ctl, const IterationState& state, const Templates& templates) {
    for (Instanzdurchlauf lauf(ctl, state, templates, {Grenze::Daten}); lauf.weiter();) {
        if (lauf.isVorhanden()) return false;
    }
    return true;
}

// False for an instance without value, just as `istWertNichtInMenge` is. The two are therefore not
// opposites, and neither can be replaced by negating the other.
bool istWertInMenge(const Instanzdurchlauf& lauf, const Wertemenge& menge) {
    return lauf.isVorhanden() && menge.contains(lauf.getWertText());
}

bool istWertNichtInMenge(const Instanzdurchlauf& lauf, const Wertemenge& menge) {
    return lauf.isVorhanden() && !menge.contains(lauf.getWertText());
}

// In the three tests, `unvollstaendig` says that the set may lack values, which makes every objection uncertain.

ValidType pruefeEinerIn(const RuntimeController& ctl, const IterationState& state, const Templates& templates,
                        const Wertemenge& menge, bool unvollstaendig = false) {
    // A hit could lie in a Usb number that is not shown, so there is no objection.
    if (hatVerborgeneUsb(ctl, templates)) return ValidType::TRUE;
    bool einerFehlt = false;
    Instanzdurchlauf lauf(ctl, state, templates, {Grenze::MaskeOhneLfdNummer});
    // One hit ends the walk with `TRUE`, as does an instance that cannot be evaluated. With the
    // set {B}, the values A and B give `TRUE`, A and C give `FALSE`, and A with a missing instance
    // gives `UNKNOWN`, because the missing one could still become B.
    while (lauf.weiter()) {
        const Status status = lauf.getStatus();
        if (status == Status::NICHT_ANWENDBAR || istWertInMenge(lauf, menge)) return ValidType::TRUE;
        einerFehlt |= status == Status::FEHLT;
    }
    // Also reached when there are no instances at all, so an empty walk is an objection.
    return einwand(unvollstaendig || einerFehlt || lauf.isUnvollstaendig());
}

// The first hit decides, and only its own filter counts beside `unvollstaendig`. Missing instances
// do not matter, which is why the walk may skip them with `nurBelegte`.
ValidType pruefeKeinerIn(const RuntimeController& ctl, const IterationState& state, const Templates& templates,
                         const Wertemenge& menge, bool unvollstaendig = false) {
    for (Instanzdurchlauf lauf(ctl, state, templates, nurBelegte); lauf.weiter();) {
        if (istWertInMenge(lauf, menge)) return einwand(unvollstaendig || lauf.isGefiltert());
    }
    return ValidType::TRUE;
}

// The first value outside the set decides. With the set {A, B}, the values A and C give `FALSE`,
// or `UNKNOWN` when C came through a filter or the set may lack values. Without any value the
// answer is `TRUE`.
ValidType pruefeAlleIn(const RuntimeController& ctl, const IterationState& state, const Templates& templates,
                       const Wertemenge& menge, bool unvollstaendig = false) {
    for (Instanzdurchlauf lauf(ctl, state, templates, {Grenze::Daten}); lauf.weiter();) {
        if (istWertNichtInMenge(lauf, menge)) return einwand(unvollstaendig || lauf.isGefiltert());
    }
    return ValidType::TRUE;
}

// Dereferences the logger, so the controller must have one.
DatumBereich getDatumBereich(const RuntimeController& ctl, const RtInternalIdentifier& id) {
    return {ctl.getDatumVon(id).getZeitpunkt(), ctl.getDatumBis(id).getZeitpunkt(), *ctl.getLogger()};
}

}  // namespace

bool RuntimeController::isZahlFeld(const std::string& name) const {
    return olvernrules_48_0::isZahlFeld(name, *meta_);
}

ValidType RuntimeController::einerInMenge(const IterationState& state, const Templates& templates,
                                          const std::set<std::string>& menge) const {
    // The set is a temporary that lives until the call returns, which is long enough because the
    // test keeps no reference to it.
    return pruefeEinerIn(*this, state, templates, {*this, templates, menge});
}

ValidType RuntimeController::keinerInMenge(const IterationState& state, const Templates& templates,
                                           const std::set<std::string>& menge) const {
    return pruefeKeinerIn(*this, state, templates, {*this, templates, menge});
}

ValidType RuntimeController::alleInMenge(const IterationState& state, const Templates& templates,
                                         const std::set<std::string>& menge) const {
    return pruefeAlleIn(*this, state, templates, {*this, templates, menge});
}

// The set takes its kind from `templates`, not from `wertTemplates`, so the collected values are
// converted in the same way as the values checked against them. If they cannot be collected in
// full there is no objection, since the value sought could be among those that are lacking.
ValidType RuntimeController::einerInFeldwerten(const IterationState& state, const Templates& templates,
                                               const Templates& wertTemplates) const {
    Wertemenge werte(*this, templates);
    bool unvollstaendig = false;
    if (!sammleWerte(*this, state, wertTemplates, werte, unvollstaendig)) return ValidType::TRUE;
    return pruefeEinerIn(*this, state, templates, werte, unvollstaendig);
}

ValidType RuntimeController::keinerInFeldwerten(const IterationState& state, const Templates& templates,
                                                const Templates& wertTemplates) const {
    Wertemenge werte(*this, templates);
    // A filter on the value side makes a hit uncertain, because the value that was hit might drop
    // out of the set.
    const bool gefiltert = sammleVorhandeneWerte(*this, state, wertTemplates, werte);
    return pruefeKeinerIn(*this, state, templates, werte, gefiltert);
}

ValidType RuntimeController::alleInFeldwerten(const IterationState& state, const Templates& templates,
                                              const Templates& wertTemplates) const {
    // Without a value to check the answer is `TRUE` whatever the set holds, so collecting it is
    // spared.
    if (istKeinerVorhanden(*this, state, templates)) return ValidType::TRUE;
    Wertemenge werte(*this, templates);
    bool unvollstaendig = false;
    if (!sammleWerte(*this, state, wertTemplates, werte, unvollstaendig)) return ValidType::TRUE;
    return pruefeAlleIn(*this, state, templates, werte, unvollstaendig);
}

// An insert that finds its value already there is the conflict. For A, B, A the third insert
// returns false and the objection follows; it is uncertain if any of the three came through a
// filter.
ValidType RuntimeController::werteEindeutig(const IterationState& state, const Templates& templates) const {
    Wertemenge gesehen(*this, templates);
    return keinKonflikt({*this, state, templates, {Grenze::Daten}},
                        [&](const auto& id) { return !gesehen.insert(getWertText(id)); });
}

ValidType RuntimeController::keineBereichsueberschneidung(const IterationState& state,
                                                          const Templates& templates) const {
    std::vector<DatumBereich> gesehen;
    // Tests against the earlier ranges before adding its own, which would otherwise overlap with
    // itself. After 1 to 10 January, the range 5 to 20 January is a conflict.
    const auto ueberschneidetFrueheren = [&](const RtInternalIdentifier& id) {
        const DatumBereich bereich = getDatumBereich(*this, id);
        const bool ueberschneidet = bereich.ueberschneidetEinen(gesehen);
        gesehen.push_back(bereich);
        return ueberschneidet;
    };
    // `immerAlsBereich` sends single templates through a range as well, so that `isGefiltert` is
    // right for them too and a filtered one makes the objection uncertain.
    return keinKonflikt({*this, state, templates, {.grenze = Grenze::Daten, .immerAlsBereich = true}},
                        ueberschneidetFrueheren);
}

ValidType RuntimeController::bereichUeberschneidetKeinen(const IterationState& state, const Templates& templates,
                                                         const Templates& andereTemplates) const {
    // Only the first instance of the first template is compared, so `templates` must not be empty.
    // If that instance has no value there is nothing to overlap with.
    Instanzdurchlauf erster(*this, state, {&templates.at(0), 1});
    if (!erster.weiter() || !erster.isVorhanden()) return ValidType::TRUE;
    const DatumBereich bereich = getDatumBereich(*this, erster.getInstanz());

    for (const auto& tpl : andereTemplates) {
        for (Instanzdurchlauf lauf(*this, state, {&tpl, 1}, nurBelegte); lauf.weiter();) {
            if (lauf.isVorhanden() && bereich.ueberschneidet(getDatumBereich(*this, lauf.getInstanz()))) {
                // Asks the template rather than the walk, since `isGefiltert` stays false for a
                // template that is not repeatable and was resolved directly.
                return einwand(hatFilter(tpl));
            }
        }
    }
    return ValidType::TRUE;
}

}  // namespace olvernrules_48_0
