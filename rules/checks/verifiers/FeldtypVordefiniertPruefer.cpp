/*
 * Connects a type name from a field record with its verifier and turns the verifier's answer into
 * a result and an error key. A value in display form is first converted to internal form, if its
 * type has two forms and the display settings ask for it, and is then tested like any other. If
 * the conversion fails, a formal error is reported at once and the verifier's test is skipped.
 */
#include "rules/checks/verifiers/FeldtypVordefiniertPruefer.h"

#include <stdexcept>
#include <utility>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormalerFehler.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/VordefinierteTypen.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

// The initializers build on each other: `typ_` reads `typName_`, and `errorKey_` reads `typ_`. The
// members must therefore stay declared in this order.
FeldtypVordefiniertPruefer::FeldtypVordefiniertPruefer(std::string typName)
    : typName_(std::move(typName)), typ_(findeVordefiniertenTyp(typName_)), errorKey_(typ_ ? typ_->errorKey : "") {}

VerifikationsErgebnis FeldtypVordefiniertPruefer::pruefeWert(const std::string& wert,
                                                             IDefdatenSteuernummer* defdaten) const {
    return VerifikationsErgebnis::ausPruefung(verifier().pruefe(wert, defdaten));
}

VerifikationsErgebnis FeldtypVordefiniertPruefer::pruefe(FormatPruefKontext& kontext) const {
    IDefdatenSteuernummer* defdaten = kontext.getDefdaten();
    if (!wirdKonvertiert(kontext.getDarstellung())) return pruefeWert(kontext.getWert(), defdaten);

    const auto [intern, meldung] = verifier().konvertiereNachIntern(kontext.getWert(), defdaten);
    if (isNull(meldung)) return pruefeWert(intern, defdaten);
    // This result carries fehlerId 0, the same number as `fehlerid::gueltig`, so callers have to
    // ask `isGeprueft` before they read the id.
    return VerifikationsErgebnis::ausMeldung(static_cast<unsigned>(meldeFormalenFehler(errorKey_, meldung, kontext)));
}

const std::string& FeldtypVordefiniertPruefer::getErrorKey(unsigned fehlerId) const {
    // Static because a reference is returned. The test number is handled before the null test, so
    // its id gets a key even for an unknown type.
    static const std::string testIdNummer = errorkey::testIDNummer;
    if (fehlerId == fehlerid::idNrTestnummer) return testIdNummer;
    if (typ_ == nullptr) throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    return errorKey_;
}

IFeldtypVordefiniert::Konvertierung FeldtypVordefiniertPruefer::konvertiere(const std::string& wert,
                                                                            const DarstellungsInformation* darstellung,
                                                                            bool zurDarstellung,
                                                                            IDefdatenSteuernummer* defdaten) const {
    if (wert.empty()) return {"", "Wert mit der Laenge 0 wird nicht konvertiert."};
    // An unknown type ends here too, with its value unchanged, because `wirdKonvertiert` is false
    // for it.
    if (!wirdKonvertiert(darstellung)) return {wert, ""};
    return zurDarstellung ? verifier().konvertiereNachDarstellung(wert, defdaten)
                          : verifier().konvertiereNachIntern(wert, defdaten);
}

const IFeldtypVordefiniert& FeldtypVordefiniertPruefer::verifier() const {
    // The lookup by name is left to the unknown type, which it refuses.
    return typ_ ? typ_->verifier() : getFeldtypVerifier(typName_);
}

bool FeldtypVordefiniertPruefer::wirdKonvertiert(const DarstellungsInformation* darstellung) const {
    // The order matters: `darstellung` is dereferenced only for a known type with a display form,
    // so for other types it may be null.
    return typ_ && typ_->hatDarstellungsform && darstellung->isKonvertiereSteuernummer();
}

}  // namespace olvernrules_48_0
