/*
 * Turns a failed check into an entry for the reporter plus a result code. Texts with only the
 * field name open go through `meldeFormalenFehler`, which fills it in and passes on to
 * `meldeFehler`; a text finished by `ersetzeFeldPlatzhalter` goes to `meldeFehler` directly. The
 * path comes from the data set in both cases.
 */
#include "rules/checks/formats/FormalerFehler.h"

#include <utility>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/core/support/IDaten.h"
#include "rules/core/support/IErgebnis.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
int meldeFormalenFehler(const std::string& errorKey, std::string text, FormatPruefKontext& kontext) {
    return meldeFehler(kontext.getErgebnis(), errorKey, kontext.getFeld(), ersetzeFeldName(std::move(text), kontext),
                       kontext.isQuiet());
}

int meldeFehler(IErgebnis* reporter, const std::string& errorKey, const IIdentifier& feld, const std::string& text,
                bool quiet) {
    // Quiet suppresses only the entry; the result code is still computed, so callers can probe a
    // value. `reporter` is not touched then.
    if (!quiet) reporter->addFehler(regelFormalePruefung, errorKey, feld, text);
    return errorKey == errorkey::testIDNummer ? pruefergebnis::testIdNummer : pruefergebnis::fehler;
}

std::string ermittleFeldPfad(const FormatPruefKontext& kontext) {
    return kontext.getDaten()->getXPath(&kontext.getFeld());
}

std::string ersetzeFeldName(std::string text, const FormatPruefKontext& kontext) {
    return replaceAll(std::move(text), platzhalter::fieldName, ermittleFeldPfad(kontext));
}

std::string ersetzeFeldPlatzhalter(std::string text, const FormatPruefKontext& kontext) {
    const std::string pfad = ermittleFeldPfad(kontext);
    // With the path "A/B", "$Feld$" becomes "$A/B$" and "<fieldName>" becomes "A/B".
    const Ersetzung ersetzungen[] = {
        {"$Feld.Wert$", kontext.getWert()}, {"$Feld$", "$" + pfad + "$"}, {platzhalter::fieldName, pfad}};
    return fuelleEin(text, ersetzungen);
}

}  // namespace olvernrules_48_0
