#include "rules/checks/formats/FormalerFehler.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/core/support/IDaten.h"
#include "rules/core/support/IErgebnis.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

struct Fuellung {
    std::string_view platzhalter;
    std::string_view wert;
};

/// Fills every placeholder in one pass over `text`, so that what a value brings along is never read as a
/// placeholder itself.
std::string fuelle(std::string_view text, std::initializer_list<Fuellung> fuellungen) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::string_view rest = text.substr(pos);
        const auto* treffer =
            std::ranges::find_if(fuellungen, [&](const Fuellung& f) { return rest.starts_with(f.platzhalter); });
        if (treffer == fuellungen.end()) {
            ergebnis += text[pos++];
        } else {
            ergebnis += treffer->wert;
            pos += treffer->platzhalter.size();
        }
    }
    return ergebnis;
}

}  // namespace

int meldeFormalenFehler(const std::string& errorKey, std::string text, FormatPruefKontext& kontext) {
    return meldeFehler(kontext.getErgebnis(), errorKey, kontext.getFeld(), ersetzeFeldName(std::move(text), kontext),
                       kontext.isQuiet());
}

int meldeFehler(IErgebnis* reporter, const std::string& errorKey, const IIdentifier& feld, const std::string& text,
                bool quiet) {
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
    const std::string feld = "$" + pfad + "$";
    return fuelle(text, {{"$Feld.Wert$", kontext.getWert()}, {"$Feld$", feld}, {platzhalter::fieldName, pfad}});
}

}  // namespace olvernrules_48_0
