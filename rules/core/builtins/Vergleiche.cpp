// Comparisons, and the tests of a single value.

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "rules/checks/formats/FormatDefinitionString.h"
#include "rules/checks/formats/FormatDefinitionVordefiniert.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/checks/verifiers/VordefinierteTypen.h"
#include "rules/core/builtins/Instanzdurchlauf.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/Regex.h"

namespace olvernrules_48_0 {
namespace {

bool isLeerOderUndefiniert(const OZUValue& wert) {
    return wert.isLeer() || wert.isUndefiniert();
}

// Wider than `isLeerOderUndefiniert`: a text that carries neither flag but has no value counts as
// well.
bool isOhneText(const OZUString& wert) {
    return isLeerOderUndefiniert(wert) || !wert.hatWert();
}

// An open element may hold a number that happens to equal `zahl`, which is no proof of equality,
// so the flags are tested first.
bool istSicherGleich(const OZURationalNumber& element, const OZURationalNumber& zahl) {
    return !isLeerOderUndefiniert(element) && element == zahl;
}

}  // namespace

ValidType RuntimeController::nichtVergleicheZahl(const Vergleichsoperator& op, const OZURationalNumber& a,
                                                 const OZURationalNumber& b) {
    return vergleiche(op, a, b);
}

// Objects when the comparison holds. An undefined date on either side prevents the objection
// altogether, whereas an empty one only weakens it to `UNKNOWN`.
ValidType RuntimeController::nichtVergleicheDatum(const Vergleichsoperator& op, const OZUDate& a, const OZUDate& b) {
    if (!vergleiche(op, a.getZeitpunkt(), b.getZeitpunkt()) || a.isUndefiniert() || b.isUndefiniert()) {
        return ValidType::TRUE;
    }
    return einwand(a.isLeer() || b.isLeer());
}

// An open text gives no objection at all here, not even an uncertain one as with dates.
ValidType RuntimeController::nichtVergleicheString(const Vergleichsoperator& op, const OZUString& a,
                                                   const std::string& b) {
    return isLeerOderUndefiniert(a) ? ValidType::TRUE : nichtVergleicheText(op, a.getText(), b);
}

ValidType RuntimeController::nichtVergleicheString(const Vergleichsoperator& op, const std::string& a,
                                                   const OZUString& b) {
    return isLeerOderUndefiniert(b) ? ValidType::TRUE : nichtVergleicheText(op, a, b.getText());
}

ValidType RuntimeController::nichtVergleicheString(const Vergleichsoperator& op, const OZUString& a,
                                                   const OZUString& b) {
    // Tests `b` here and leaves the test of `a` to the overload it calls, so one open side is
    // enough for `TRUE`.
    return isLeerOderUndefiniert(b) ? ValidType::TRUE : nichtVergleicheString(op, a, b.getText());
}

// `TRUE` means that the comparison does not hold. Both texts are taken as they are, so callers
// must have dealt with open values before.
ValidType RuntimeController::nichtVergleicheText(const Vergleichsoperator& op, const std::string& a,
                                                 const std::string& b) {
    return alsValidType(!vergleiche(op, a, b));
}

ValidType RuntimeController::pruefeMuster(const Vergleichsoperator& op, const OZUString& wert,
                                          const std::string& muster) {
    if (!wert.hatWert()) return ValidType::TRUE;
    // `PASST_ZU_MUSTER` asks for a match, and any other operator is taken as its opposite: a text
    // that does not match gives `FALSE` for the first and `TRUE` for the rest.
    return alsValidType(getRegex(muster).matches(wert.getText()) == (op == Vergleichsoperator::PASST_ZU_MUSTER));
}

// Objects when the number is not in the set. For 5, the set {3, 4} gives `FALSE`, and {3, empty}
// gives `UNKNOWN`, because the empty element could still become 5. An undefined element gives
// `TRUE` as soon as the loop reaches it.
ValidType RuntimeController::zahlEnthalten(const IterationState& state, const IdentifierTemplate& tpl,
                                           const std::set<OZURationalNumber>& menge) const {
    const std::string text = getWertText(makeIdentifier(state, tpl));
    if (text.empty()) return ValidType::TRUE;
    const OZURationalNumber zahl(text);
    bool unentschieden = false;
    for (const auto& element : menge) {
        if (element.isUndefiniert() || istSicherGleich(element, zahl)) return ValidType::TRUE;
        // Only noted, not returned, since a later element may still equal the number and settle
        // the matter.
        unentschieden |= element.isLeer();
    }
    return einwand(unentschieden);
}

// Only a certain match is an objection. Empty and undefined elements are passed over, so the
// answer is never `UNKNOWN`.
ValidType RuntimeController::zahlNichtEnthalten(const IterationState& state, const IdentifierTemplate& tpl,
                                                const std::set<OZURationalNumber>& menge) const {
    const std::string text = getWertText(makeIdentifier(state, tpl));
    if (text.empty()) return ValidType::TRUE;
    const OZURationalNumber zahl(text);
    return alsValidType(
        std::ranges::none_of(menge, [&](const auto& element) { return istSicherGleich(element, zahl); }));
}

ValidType RuntimeController::textEnthalten(const IterationState& state, const IdentifierTemplate& tpl,
                                           const std::set<OZUString>& menge) const {
    const OZUString text = getString(state, tpl);
    // An exact hit is looked for first, so open elements matter only to a text that the set does
    // not contain.
    if (!text.hatWert() || menge.contains(text)) return ValidType::TRUE;
    const auto offen = std::ranges::find_if(menge, isLeerOderUndefiniert);
    // No element is open, so nothing could still turn into the text and the objection is certain.
    if (offen == menge.end()) return ValidType::FALSE;
    return offen->isUndefiniert() ? ValidType::TRUE : ValidType::UNKNOWN;
}

ValidType RuntimeController::textNichtEnthalten(const IterationState& state, const IdentifierTemplate& tpl,
                                                const std::set<OZUString>& menge) const {
    const OZUString text = getString(state, tpl);
    return alsValidType(!text.hatWert() || !menge.contains(text));
}

ValidType RuntimeController::wertInKategorien(const IterationState& state, const Templates& templates,
                                              const std::vector<OZUString>& kategorien) const {
    // One category without text is enough to drop the test, because the allowed values would then
    // not be known in full.
    if (std::ranges::any_of(kategorien, isOhneText)) return ValidType::TRUE;
    // Only the first template is used, so the list must not be empty.
    const IdentifierTemplate& tpl = templates.at(0);
    const OZUString wert = getString(state, tpl);
    if (isOhneText(wert)) return ValidType::TRUE;

    // The cast gives null both for a format of another type and for a field without a format, so
    // both end in the exception. It is reached only when the field and all categories have text,
    // so a wrongly set up field stays unnoticed until then.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta_->getFormatDefinition(tpl.getPfadName()));
    if (format == nullptr) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Das Feld <" + tpl.getPfadName() +
                                 "> hat keine Kategorien.");
    }
    std::vector<std::string> namen;
    namen.reserve(kategorien.size());
    for (const auto& kategorie : kategorien) namen.push_back(kategorie.getText());
    std::set<std::string> werte;
    // The names of all categories go in together, and the value need only be in one of them.
    format->getKategorieWerte(werte, namen);
    return alsValidType(werte.contains(wert.getText()));
}

ValidType RuntimeController::istGueltigVordefiniert(const IterationState& state, const IdentifierTemplate& tpl,
                                                    const std::string& typName) const {
    // Without a value the result is `TRUE`, here and in `istUngueltigVordefiniert`. The two
    // defaults differ because the other method negates: it turns false into `TRUE`, while this one
    // passes true through.
    return alsValidType(pruefeVordefiniert(makeIdentifier(state, tpl), typName).value_or(true));
}

ValidType RuntimeController::istUngueltigVordefiniert(const IterationState& state, const IdentifierTemplate& tpl,
                                                      const std::string& typName) const {
    return alsValidType(!pruefeVordefiniert(makeIdentifier(state, tpl), typName).value_or(false));
}

// Gives no result, rather than false, for an instance without value, which leaves each caller to
// choose its own default. An unknown type name throws, but only once there is a value to check.
std::optional<bool> RuntimeController::pruefeVordefiniert(const RtInternalIdentifier& id,
                                                          const std::string& typName) const {
    if (getStatus(id, false) != Status::VORHANDEN) return std::nullopt;
    if (findeVordefiniertenTyp(typName) == nullptr) {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + typName + "' wird nicht unterstuetzt.");
    }
    // The largest possible number stands for no limit, so that the type alone decides.
    constexpr unsigned unbegrenzt = std::numeric_limits<unsigned>::max();
    const FormatDefinitionVordefiniert format(unbegrenzt, unbegrenzt, typName);
    // Any result other than `gueltig` counts as invalid.
    return format.pruefeWert(getWertText(id), modus_->defdatenSteuernummer) == pruefergebnis::gueltig;
}

}  // namespace olvernrules_48_0
