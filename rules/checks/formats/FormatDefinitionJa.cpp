/*
 * Handles fields that hold a fixed text for yes, or one for yes and one for no. Each text exists
 * in an internal form, taken from the field, and possibly in a displayed form, taken from the
 * display settings. `check` expects the displayed form and falls back to the internal one where no
 * setting exists; `konvertiere` translates between the two. The reported lengths and the ordering
 * rest on the internal texts.
 */
#include "rules/checks/formats/FormatDefinitionJa.h"

#include <algorithm>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormalerFehler.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/core/meta/FormatInfo.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {
namespace {

bool istGesetzt(const std::string& einstellung) {
    return einstellung != DarstellungsEinstellungen::NICHT_GESETZT;
}

int laengeVon(const std::string& text) {
    // Counts characters, not bytes: "für" has length 3, though it takes 4 bytes in UTF-8.
    return static_cast<int>(utf8Length(text));
}

}  // namespace

const std::string& angezeigterText(const std::string& einstellung, const std::string& eigenerText) {
    // The result refers to one of the two arguments, so both must live as long as it is used; a
    // temporary would leave it dangling.
    return istGesetzt(einstellung) ? einstellung : eigenerText;
}

FormatDefinitionJa::FormatDefinitionJa(const JaFormatInfo& info) : wertWahr_(info.wertWahr) {
    eigenschaften_.setze(feldkey::feldtyp, feldtypname::ja);
    eigenschaften_.setze(feldkey::wertWahr, wertWahr_);
    eigenschaften_.setze(feldkey::minLaenge, laengeVon(wertWahr_));
    eigenschaften_.setze(feldkey::maxLaenge, laengeVon(wertWahr_));
}

int FormatDefinitionJa::check(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    const std::string& ja = angezeigterText(kontext.getDarstellung()->getWertWahr(), wertWahr_);
    // The comparison is exact, including case. With "1" as the field's text and "Ja" in the
    // settings, "Ja" is valid and "1" is an error.
    if (kontext.getWert() == ja) return pruefergebnis::gueltig;
    return meldeFormalenFehler(errorkey::feldJaFalsch,
                               katalogText(RuntimeFormalErrorEnum::feldJaFalsch, {{platzhalter::trueValue, ja}}),
                               kontext);
}

std::string FormatDefinitionJa::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                            bool zurDarstellung, IDefdatenSteuernummer* /*defdaten*/) const {
    // Without a display text both forms are the same, and there is nothing to translate.
    if (wert.empty() || !istGesetzt(darstellung->getWertWahr())) return wert;
    // The value itself is not compared: with one possible text, whatever is not empty stands for
    // yes. Wrong values are a matter for `check`.
    return zurDarstellung ? darstellung->getWertWahr() : wertWahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormatInfo& info)
    : wertWahr_(info.wertWahr), wertFalsch_(info.wertFalsch) {
    eigenschaften_.setze(feldkey::feldtyp, feldtypname::jaNein);
    eigenschaften_.setze(feldkey::wertWahr, wertWahr_);
    eigenschaften_.setze(feldkey::wertFalsch, wertFalsch_);
    // The two texts may differ in length: "ja" and "nein" give a minimum of 2 and a maximum of 4.
    eigenschaften_.setze(feldkey::minLaenge, std::min(laengeVon(wertWahr_), laengeVon(wertFalsch_)));
    eigenschaften_.setze(feldkey::maxLaenge, std::max(laengeVon(wertWahr_), laengeVon(wertFalsch_)));
}

int FormatDefinitionJaNein::check(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    const std::string& ja = angezeigterText(kontext.getDarstellung()->getWertWahr(), wertWahr_);
    const std::string& nein = angezeigterText(kontext.getDarstellung()->getWertFalsch(), wertFalsch_);
    // Each text falls back on its own, so the settings may rename just one of the two.
    if (kontext.getWert() == ja || kontext.getWert() == nein) return pruefergebnis::gueltig;
    const auto text = katalogText(RuntimeFormalErrorEnum::feldJaNeinFalsch,
                                  {{platzhalter::trueValue, ja}, {platzhalter::falseValue, nein}});
    return meldeFormalenFehler(errorkey::feldJaNeinFalsch, text, kontext);
}

std::string FormatDefinitionJaNein::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                                bool zurDarstellung, IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty()) return wert;
    std::string ergebnis = wert;
    const auto uebersetze = [&](const std::string& intern, const std::string& anzeige) {
        // Compares with `wert`, never with `ergebnis`, so the second call cannot translate the
        // result of the first. If the settings show "1" as "2" and "2" as "1", "1" becomes "2" and
        // stays so. A value that matches neither text is returned unchanged.
        if (istGesetzt(anzeige) && wert == (zurDarstellung ? intern : anzeige)) {
            ergebnis = zurDarstellung ? anzeige : intern;
        }
    };
    uebersetze(wertWahr_, darstellung->getWertWahr());
    uebersetze(wertFalsch_, darstellung->getWertFalsch());
    return ergebnis;
}

int FormatDefinitionJaNein::vergleiche(const std::string& a, const std::string& b) const {
    // False orders before true, so yes gets the lower rank. No and unknown texts share the other
    // rank and count as equal.
    return ordne(a != wertWahr_, b != wertWahr_);
}

}  // namespace olvernrules_48_0
