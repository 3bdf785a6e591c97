// Built-ins that tell which instances exist and can be evaluated.

#include <algorithm>

#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/core/controller/RuntimeController.h"
#include "rules/core/identifiers/IndexWerte.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/iteration/Auswertbarkeit.h"
#include "rules/core/iteration/IterationContext.h"
#include "rules/core/meta/IMetaDataValidierung.h"

namespace olvernrules_48_0 {

RtInternalIdentifier RuntimeController::makeIdentifier(const IterationState& state, const IdentifierTemplate& tpl) {
    return tpl.resolve(state);
}

// `streng` takes effect only while `isNichtK58TR()` is false; otherwise strict and lenient calls
// give the same answer.
bool RuntimeController::isAnwendbar(const RtInternalIdentifier& id, bool streng) const {
    return isAuswertbar(id, *speicher_, streng && !meta_->isNichtK58TR());
}

// Applicability is asked first, so an instance that has a value but cannot be evaluated is
// reported as `NICHT_ANWENDBAR`, not as `VORHANDEN`.
Status RuntimeController::getStatus(const RtInternalIdentifier& id, bool streng) const {
    if (!isAnwendbar(id, streng)) return Status::NICHT_ANWENDBAR;
    return speicher_->hasWert(id) ? Status::VORHANDEN : Status::FEHLT;
}

ValidType RuntimeController::instanzFehlt(const std::string& pfadName, int zeile, int usb) const {
    return instanzFehlt(pfadName, zeile, usb, IdentifierTemplate());
}

// Looks the row up in the entries by Usb number. With rows 1 and 2 under Usb 1 and row 1 under Usb
// 2, row 2 is missing for Usb 2, but not for `INDEX_BELIEBIG`, where a single Usb number with that
// row is enough. With `INDEX_BELIEBIG` as row, an entry for the Usb number suffices.
ValidType RuntimeController::instanzFehlt(const std::string& pfadName, int zeile, int usb,
                                          const IdentifierTemplate& tpl) const {
    // This test comes before the dereference below, which needs entries for the path.
    if (!speicher_->hasUsbEintraege(pfadName)) return ValidType::TRUE;
    const FeldWerteSpeicher::UsbEintraege& eintraege = *speicher_->getUsbEintraege(pfadName);

    if (usb == INDEX_BELIEBIG) {
        const auto hatZeile = [zeile](const auto& eintrag) { return eintrag.second.contains(zeile); };
        return alsValidType(zeile != INDEX_BELIEBIG && std::ranges::none_of(eintraege, hatZeile));
    }
    const auto zeilen = eintraege.find(usb);
    if (zeilen == eintraege.end()) return ValidType::TRUE;
    return alsValidType(zeile != INDEX_BELIEBIG &&
                        !zeilen->second.contains(loeseZeileAuf(pfadName, zeile, IterationState(), tpl)));
}

// Never answers `FALSE`: an instance that is missing gives `UNKNOWN` if it can be evaluated
// strictly, else `TRUE`. In a partial run the answer is `TRUE` without a look at the data.
ValidType RuntimeController::instanzVorhanden(const std::string& pfadName, int zeile, int usb,
                                              const IdentifierTemplate& tpl) const {
    if (relevanteEbenen_.istAktiv() || instanzFehlt(pfadName, zeile, usb, tpl) != ValidType::TRUE) {
        return ValidType::TRUE;
    }
    const RtInternalIdentifier instanz('/' + pfadName, {loeseZeileAuf(pfadName, zeile, IterationState(), tpl)}, usb);
    return isAnwendbar(instanz, true) ? ValidType::UNKNOWN : ValidType::TRUE;
}

// Turns the two special indices into a row by way of a key. Any other index, and an empty key,
// gives `zeile` back unchanged, so the caller may get a special index as the result.
int RuntimeController::loeseZeileAuf(const std::string& pfadName, int zeile, const IterationState& state,
                                     const IdentifierTemplate& tpl) const {
    std::string schluessel;
    if (zeile == INDEX_SCHLUESSELITERATION) {
        schluessel = state.getName();
    } else if (zeile == INDEX_SEMANTISCH && tpl.getSemanticIndexTemplate() != nullptr) {
        schluessel = speicher_->getSemantischenSchluessel(tpl.getSemanticIndexTemplate()->resolve(state));
    }
    return schluessel.empty() ? zeile : speicher_->findeZeile(pfadName, schluessel);
}

// Reports the rule as not evaluated before it returns false, so a caller needs no message of its
// own.
bool RuntimeController::pruefeUsbIndexFelder() {
    if (!speicher_->getUsbAbbildung().hatNeueNummernJeGruppe()) return true;
    regelNichtAusgewertet("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

bool RuntimeController::begrenzeBereich(IterationContext& kontext, bool nachMaske) const {
    if (nachMaske) return kontext.begrenzeEbenen(*speicher_, relevanteEbenen_, 0);
    // Both cuts are made before their results are joined. Written as one `||` expression, a cut on
    // the Usb level would skip the cut on the others.
    const bool usbBegrenzt = begrenzeUsbAufFormular(kontext);
    const bool ebenenBegrenzt = kontext.begrenzeEbenen(*speicher_, EbenenMaske(), 1);
    return usbBegrenzt || ebenenBegrenzt;
}

// Cuts by the form's highest Usb number, not the field's. If the form goes up to Usb 3 and the
// field has a value in Usb 1 only, the walk still visits 2 and 3 and sees the field missing there.
bool RuntimeController::begrenzeUsbAufFormular(IterationContext& kontext) const {
    if (!kontext.isUsbIteriert()) return false;
    const std::string formular = getErsterPfadSchritt(meta_->getPfadName(kontext.getPfadName()));
    return kontext.begrenzeEbene(0, speicher_->getMaxUsb({formular}));
}

void RuntimeController::nutzeBuchfuehrung(IterationContext& kontext) const {
    kontext.nutzeIndexEbenen(*speicher_);
}

// Outside a partial run the answer is false and the context is not asked.
bool RuntimeController::isTeilweiseRelevant(const IterationContext& kontext) const {
    return relevanteEbenen_.istAktiv() && kontext.isTeilweiseRelevant(*speicher_, !meta_->isNichtK58TR());
}

bool RuntimeController::isAlleUsbRelevant(const std::string& pfadName) const {
    return relevanteEbenen_.istLeer() || speicher_->isUsbBeliebig(pfadName);
}

}  // namespace olvernrules_48_0
