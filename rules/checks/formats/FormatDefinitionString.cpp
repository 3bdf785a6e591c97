/*
 * Checks, converts and compares text fields of several kinds with one class. The constructor
 * decides the kind by what it fills: a pattern and limits for plain text, the value set `vorrat_`
 * for closed and table enumerations, neither for open ones. The methods do not ask for the kind
 * but test whether `muster_` or `vorrat_` is empty. A check looks at the content first, then at
 * line breaks, then at the length, and stops at the first failure.
 */
#include "rules/checks/formats/FormatDefinitionString.h"

#include <utility>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormalerFehler.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/checks/formats/Textregeln.h"
#include "rules/core/meta/FormatInfo.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/Regex.h"

namespace olvernrules_48_0 {

// The limits that `check` enforces and those that are reported come from separate entries of the
// record and must not be swapped.
FormatDefinitionString::FormatDefinitionString(const StringFormatInfo& info)
    : minLaenge_(info.minLaengePruefung),
      maxLaenge_(info.maxLaengePruefung),
      gemeldeteMinLaenge_(info.minLaenge),
      gemeldeteMaxLaenge_(info.maxLaenge),
      muster_(info.muster),
      fehlertext_(info.fehlertext),
      zeilenumbruecheErlaubt_(info.zeilenumbruecheErlaubt),
      ohneWertpruefung_(info.ohneWertpruefung) {
    // Sets the shared properties, with a minimum length of 1. The field's own minimum follows: -1,
    // for unlimited, gives the `long` 1, while 3 gives the `int` 3.
    setzeGrundeigenschaften(feldtypname::string);
    // No reader of the meta data meets the `long`: a field of plain text answers `getMinLaenge` instead.
    eigenschaften_.setzeAbweichend(feldkey::minLaenge,
                                   minLaenge_ == unbegrenzt ? boost::any(1L) : boost::any(minLaenge_));
    if (!fehlertext_.empty()) eigenschaften_.setze(feldkey::fehlertext, fehlertext_);
}

// The length limits stay at -1, because the list itself decides which values are valid.
FormatDefinitionString::FormatDefinitionString(const EnumerationFormatInfo& info)
    : fehlertext_(info.fehlertext), vorrat_(info) {
    setzeEnumerationsEigenschaften();
    eigenschaften_.setze(feldkey::enumerationOberflaechenwerte, vorrat_.oberflaechenwerte());
    if (hatText(info.sValue)) eigenschaften_.setze(feldkey::sValue, info.sValue);
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationFormatInfo& info)
    : maxLaenge_(static_cast<int>(info.maxLaenge)), gemeldeteMaxLaenge_(info.maxLaenge) {
    setzeGrundeigenschaften(feldtypname::offeneEnumeration);
    // The suggestions go into the properties only. `vorrat_` stays empty, and that is why
    // `pruefeInhalt` accepts values outside the list.
    eigenschaften_.setze(feldkey::enumerationWerte, liesTextListe(info.werte));
}

// Of the enumerations, only this kind hands `pruefeTextlaenge` a minimum of 1; the reported
// minimum stays unlimited.
FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationFormatInfo& info, const ITableCache& tabellen)
    : minLaenge_(1), fehlertext_(info.fehlertext), vorrat_(info, tabellen.getTabelle(info.tabelle)) {
    setzeEnumerationsEigenschaften();
    if (vorrat_.hatAnzeigeSpalte()) {
        eigenschaften_.setze(feldkey::enumerationOberflaechenwerte, vorrat_.oberflaechenwerte());
    }
}

// Reads `maxLaenge_` and `vorrat_`, so it may run only after both are initialised, which holds in
// the constructor bodies.
void FormatDefinitionString::setzeGrundeigenschaften(const char* feldtyp) {
    eigenschaften_.setze(feldkey::feldtyp, feldtyp);
    eigenschaften_.setze(feldkey::minLaenge, 1);
    eigenschaften_.setze(feldkey::maxLaenge, maxLaenge_);
    eigenschaften_.setze(feldkey::enumerationCategoryValues, vorrat_.kategorieTexte());
}

void FormatDefinitionString::setzeEnumerationsEigenschaften() {
    setzeGrundeigenschaften(feldtypname::enumeration);
    eigenschaften_.setze(feldkey::fehlertext, fehlertext_);
    eigenschaften_.setze(feldkey::enumerationWerte, vorrat_.werte());
}

int FormatDefinitionString::check(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    // Runs regardless of `ohneWertpruefung_`: whoever calls must ask `isOhneWertpruefung` first to
    // leave such a field out.
    if (auto text = pruefeInhalt(kontext)) {
        return meldeFehler(kontext.getErgebnis(), errorkey::stringFalschesMuster, kontext.getFeld(),
                           ersetzeFeldPlatzhalter(std::move(*text), kontext), kontext.isQuiet());
    }
    // A single line feed or carriage return is enough. Enumerations never set the permission, so
    // the rule holds for them too.
    if (!zeilenumbruecheErlaubt_ && kontext.getWert().find_first_of("\n\r") != std::string::npos) {
        return meldeFormalenFehler(errorkey::stringMitNewline, katalogText(RuntimeFormalErrorEnum::stringMitNewline),
                                   kontext);
    }
    return pruefeTextlaenge(kontext, minLaenge_, maxLaenge_);
}

std::optional<std::string> FormatDefinitionString::pruefeInhalt(const FormatPruefKontext& kontext) const {
    const std::string& wert = kontext.getWert();
    if (!muster_.empty()) {
        if (getRegex(muster_).matches(wert)) return std::nullopt;
        // The result counts as a failure even if the field has no error text: the optional then
        // holds "", and `check` tests for its presence, not its content.
        return fehlertext_;
    }
    // An empty set means that there is nothing to compare with, not that every value is wrong. The
    // flag tells the lookup whether values arrive in their displayed form.
    if (vorrat_.werte().empty() || vorrat_.enthaelt(wert, kontext.getDarstellung()->isKonvertiereEnumerationen())) {
        return std::nullopt;
    }
    std::string text;
    getFehlertext(text);
    return text;
}

std::string FormatDefinitionString::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                                bool zurDarstellung, IDefdatenSteuernummer* /*defdaten*/) const {
    // When enumerations are not converted, displayed and internal form are the same, which
    // `pruefeInhalt` assumes by passing on the same flag.
    if (wert.empty() || !darstellung->isKonvertiereEnumerationen()) return wert;
    return vorrat_.konvertiere(wert, zurDarstellung);
}

int FormatDefinitionString::vergleiche(const std::string& a, const std::string& b) const {
    // Without a list there are no positions to compare. With the list "klein", "gross", "klein"
    // comes first, although the alphabet says otherwise.
    if (vorrat_.werte().empty()) return vergleicheOhneSchreibweise(a, b);
    return ordne(vorrat_.position(a), vorrat_.position(b));
}

void FormatDefinitionString::getFehlertext(std::string& out) const {
    // Replaces what `out` held before; nothing is appended.
    out = fehlertext_.empty() ? katalogText(RuntimeFormalErrorEnum::enumerationWertFalsch) : fehlertext_;
}

const std::string& FormatDefinitionString::getTabellenWert(const std::string& wert, const std::string& spalte) const {
    return vorrat_.spaltenWert(wert, spalte);
}

void FormatDefinitionString::getKategorieWerte(std::set<std::string>& out,
                                               const std::vector<std::string>& kategorien) const {
    vorrat_.sammleNachKategorien(out, kategorien);
}

}  // namespace olvernrules_48_0
