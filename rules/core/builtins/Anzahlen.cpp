// Built-ins that count instances or tell their positions.

#include <algorithm>
#include <cstdint>

#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/core/builtins/Instanzdurchlauf.h"
#include "rules/core/iteration/MehrfachIteration.h"

namespace olvernrules_48_0 {
namespace {

// `gefiltert` sets both directions: a count of 3 may then still become greater or smaller. With
// `kannGroesserSein` alone it can only grow.
OZURationalNumber alsAnzahl(std::int64_t anzahl, bool kannGroesserSein, bool gefiltert = false) {
    // Further input could make a filter drop an instance that it passes now.
    return {anzahl, false, kannGroesserSein || gefiltert, gefiltert, false};
}

/// Whether a template ranges over Usb numbers of which a partial run shows only some.
bool isUsbVerborgen(const FeldWerteSpeicher& speicher, const Templates& templates) {
    return speicher.isUsbEingeschraenkt() && std::ranges::any_of(templates, isUsbIteriert);
}

// Counts the instances that pass `istGleich`. Of the texts "A", "A", a missing one and "B", a
// search for "A" gives 2, flagged as possibly greater, because the missing one could still become
// "A".
template <typename Test>
OZURationalNumber anzahlGleiche(const RuntimeController& ctl, const IterationState& state, const Templates& templates,
                                Test istGleich) {
    if (isUsbVerborgen(ctl.getSpeicher(), templates)) return OZURationalNumber::UNDEFINIERT;
    std::int64_t anzahl = 0;
    bool einerFehlt = false;
    bool gefiltert = false;
    Instanzdurchlauf lauf(ctl, state, templates, {.grenze = Grenze::Maske, .immerAlsBereich = true});
    while (lauf.weiter()) {
        const Status status = lauf.getStatus();
        // Leaves before the test is called, so `istGleich` need not deal with instances that are
        // not applicable or missing.
        if (status == Status::NICHT_ANWENDBAR) return OZURationalNumber::UNDEFINIERT;
        if (status == Status::FEHLT) {
            einerFehlt = true;
        } else if (istGleich(lauf.getInstanz())) {
            ++anzahl;
            // Only counted instances matter here: a filter that passed an instance with another
            // value cannot make the count smaller.
            gefiltert |= lauf.isGefiltert();
        }
    }
    return alsAnzahl(anzahl, einerFehlt || lauf.isUnvollstaendig(), gefiltert);
}

}  // namespace

// Counts filled instances and compares them with the number the ranges allow. With 10 possible and
// 4 filled the result is 4 and may grow; with 10 filled it may not, unless a filter was involved.
OZURationalNumber RuntimeController::anzahlNichtLeer(const IterationState& state, const Templates& templates) const {
    if (isUsbVerborgen(*speicher_, templates)) return OZURationalNumber::UNDEFINIERT;
    std::int64_t moeglich = 0;
    for (const auto& tpl : templates) {
        const IterationContext kontext(tpl, state);
        if (isTeilweiseRelevant(kontext)) return OZURationalNumber::UNDEFINIERT;
        // Added up over contexts of its own, which the walk below does not cut. Otherwise
        // instances beyond the data would not count as still possible.
        moeglich += kontext.anzahl();
    }

    std::int64_t anzahl = 0;
    bool gefiltert = false;
    constexpr Zuschnitt zuschnitt{.grenze = Grenze::Maske, .buchfuehrung = true, .immerAlsBereich = true};
    for (Instanzdurchlauf lauf(*this, state, templates, zuschnitt); lauf.weiter();) {
        const Status status = lauf.getStatusStrengWennLeer();
        if (status == Status::NICHT_ANWENDBAR) return OZURationalNumber::UNDEFINIERT;
        if (status == Status::VORHANDEN) {
            ++anzahl;
            gefiltert |= lauf.isGefiltert();
        }
    }
    return alsAnzahl(anzahl, moeglich > anzahl, gefiltert);
}

// Counts a group instance once as soon as one of its fields is filled. If the first of three has
// two filled fields, the second none and the third one, the result is 2.
OZURationalNumber RuntimeController::anzahlGefuellterGruppen(
    const IterationState& state, const std::map<IdentifierTemplate, Templates>& gruppen) const {
    std::int64_t anzahl = 0;
    std::int64_t moeglich = 0;
    for (const auto& [gruppe, felder] : gruppen) {
        MehrfachIteration iteration(gruppe, felder, state);
        if (relevanteEbenen_.istAktiv() && iteration.isTeilweiseRelevant(*speicher_, false)) {
            return OZURationalNumber::UNDEFINIERT;
        }
        // Has to come before `begrenze`, so that the comparison at the end covers the unlimited
        // iteration.
        moeglich += iteration.anzahl();
        iteration.begrenze(*speicher_, relevanteEbenen_);

        // An identifier with an empty path name marks the end of the iteration.
        for (auto id = iteration.next(); !id.getPfadName().empty(); id = iteration.next()) {
            const Status status = getStatus(id, false);
            if (status == Status::NICHT_ANWENDBAR) return OZURationalNumber::UNDEFINIERT;
            if (status == Status::VORHANDEN) {
                ++anzahl;
                // Skips the remaining fields of this group instance; without it a second filled
                // field would count the group twice.
                iteration.naechsteAeussere();
            }
        }
    }
    return alsAnzahl(anzahl, moeglich > anzahl);
}

OZURationalNumber RuntimeController::anzahlGleicherText(const std::string& text, const IterationState& state,
                                                        const Templates& templates) const {
    // Compares the stored text directly; `anzahlGleiche` has already sorted out fields that are
    // not applicable.
    return anzahlGleiche(*this, state, templates, [&](const auto& id) { return speicher_->getWert(id) == text; });
}

OZURationalNumber RuntimeController::anzahlGleicheZahl(const OZURationalNumber& zahl, const IterationState& state,
                                                       const Templates& templates) const {
    // Compares as numbers, after reading with the format of the field, and not by their spelling.
    return anzahlGleiche(*this, state, templates, [&](const auto& id) { return getZahl(id) == zahl; });
}

// Finds the highest index that holds a value. If a range runs to 5 and only 2 and 3 are filled,
// the result is 3, flagged as possibly greater because 5 lies above it.
OZURationalNumber RuntimeController::hoechsteLfdNr(const IterationState& state, const Templates& templates) const {
    int maxVorhanden = 0;
    int maxBereich = 0;
    for (const auto& tpl : templates) {
        int lfdNr = 0;
        // Each template is walked on its own, so that `lfdNr` ends as the last index of that
        // range, or as 0 when it has no instance.
        for (Instanzdurchlauf lauf(*this, state, {&tpl, 1}, {.immerAlsBereich = true}); lauf.weiter();) {
            const Status status = lauf.getStatus();
            if (status == Status::NICHT_ANWENDBAR) return OZURationalNumber::UNDEFINIERT;
            // The qualification is needed: the member function of the same name would hide the
            // free one.
            lfdNr = olvernrules_48_0::getLetzterIndex(lauf.getInstanz());
            if (status == Status::VORHANDEN) maxVorhanden = std::max(maxVorhanden, lfdNr);
        }
        maxBereich = std::max(maxBereich, lfdNr);
    }
    return alsAnzahl(maxVorhanden, maxVorhanden < maxBereich);
}

OZURationalNumber RuntimeController::getErsterIndex(const IterationState& state, const IdentifierTemplate& tpl) const {
    const RtInternalIdentifier id = makeIdentifier(state, tpl);
    // A missing value gives undefined here, just like a field that is not applicable.
    if (getStatus(id, false) != Status::VORHANDEN) return OZURationalNumber::UNDEFINIERT;
    // Resolved, so that a row chosen by its key gives its number and not the marker.
    return alsAnzahl(speicher_->resolveIdentifier(id).getIndizes().at(0), false);
}

OZURationalNumber RuntimeController::getLetzterIndex(const IterationState& state, const IdentifierTemplate& tpl) const {
    const int index = olvernrules_48_0::getLetzterIndex(speicher_->resolveIdentifier(makeIdentifier(state, tpl)));
    // Asks only for the row and not for the field's status, so an empty field still gives its
    // index.
    return index == ZEILE_UNBEKANNT ? OZURationalNumber::UNDEFINIERT : alsAnzahl(index, false);
}

OZURationalNumber RuntimeController::getAnzahlZeilen(const std::string& pfadName, int usb) const {
    // With only some levels relevant the stored rows say nothing certain about the total. In a
    // full run the number still counts as able to grow.
    if (relevanteEbenen_.istAktiv()) return OZURationalNumber::UNDEFINIERT;
    return alsAnzahl(speicher_->getAnzahlZeilen(pfadName, usb), true);
}

OZURationalNumber RuntimeController::getAnzahlUsb() const {
    if (relevanteEbenen_.istAktiv()) return OZURationalNumber::UNDEFINIERT;
    return alsAnzahl(speicher_->getAnzahlUsb(), true);
}

int RuntimeController::getMaxLfdNummer() const {
    return speicher_->getMaxLfdNummer();
}

int RuntimeController::getMaxUsb() const {
    // A plain number without flags; unlike `getAnzahlUsb` it is also given when only some levels
    // are relevant.
    return speicher_->getMaxIndex(0);
}

}  // namespace olvernrules_48_0
