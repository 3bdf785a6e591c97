/*
 * Runs the format definition of one field on a single value, without a surrounding data set.
 * Checking and converting both go through one helper, which gives the format a throwaway context
 * and turns its first record into an optional text. Another helper builds the display information
 * that these steps and the length calculation share. The length calculation checks no value; it
 * only measures the display form.
 */
#include "rules/core/meta/EinzelwertPruefer.h"

#include <algorithm>
#include <stdexcept>

#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormatDefinitionDatumBereich.h"
#include "rules/checks/formats/FormatDefinitionJa.h"
#include "rules/checks/formats/FormatDefinitionString.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/checks/verifiers/FeldtypVordefiniertName.h"
#include "rules/core/meta/DatenImpl.h"
#include "rules/core/meta/ErgebnisFacade.h"
#include "rules/core/meta/MetaDatenartVZApp.h"
#include "rules/core/meta/MetaFeld.h"
#include "rules/core/support/LoggerImpl.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/Utf8.h"
#include "rules/core/support/ValidationLogger.h"

namespace olvernrules_48_0 {
namespace {

// Asked by validiere only; konvertiere hands a null defdaten on to the format.
bool brauchtDefdaten(const std::string& feldtyp) {
    using namespace FeldtypVordefiniertName;
    return feldtyp == Steuernummer || feldtyp == Laenderkuerzel || feldtyp == Bundesfinanzamtsnummer ||
           feldtyp == Bundessteuernummer;
}

// Measured with utf8Length and not size(), because an umlaut takes two bytes in UTF-8.
int angezeigteLaenge(const std::string& einstellung, const std::string& eigenerText) {
    return static_cast<int>(utf8Length(angezeigterText(einstellung, eigenerText)));
}

}  // namespace

bool EinzelwertPruefer::validiere(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    // Decided before the value is looked at, so false means "not checked", even for a value that
    // is wrong.
    if (defdaten == nullptr && brauchtDefdaten(lies(feld_, feldkey::feldtyp))) return false;
    // Tests whether there is a finding, not its text, so a finding with an empty text also throws.
    // The value is read with the default display settings.
    if (findeFehler(wert, RtExternalIdentifier(feld_.getPfadName(), {1, 1}, 1), darstellung({}), defdaten)) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + feld_.getPfadName() +
                                 "' nicht gueltig.");
    }
    return true;
}

std::string EinzelwertPruefer::konvertiere(const std::string& wert,
                                           const std::map<std::string, std::string>* einstellungen, bool zurDarstellung,
                                           IDefdatenSteuernummer* defdaten) const {
    const IFormatDefinition& format = *feld_.getFormatDefinition();
    // Returns before the line breaks are unified, so such a field keeps its "\r\n".
    if (const auto* text = dynamic_cast<const FormatDefinitionString*>(&format); text && text->isOhneWertpruefung()) {
        return wert;
    }

    DarstellungsEinstellungen kopie;
    if (einstellungen != nullptr) {
        for (const auto& [schluessel, einstellung] : *einstellungen) kopie.setWert(schluessel, einstellung);
    }
    const DarstellungsInformation anzeige = darstellung(kopie);
    // The check and the conversion both see the unified text: "a\r\nb" counts as three characters,
    // not four.
    const std::string eingabe = replaceAll(wert, "\r\n", "\n");

    // A tax number is converted before it is checked, so that a failure of its conversion comes first.
    std::string konvertiert;
    if (!zurDarstellung && lies(feld_, feldkey::feldtyp) == FeldtypVordefiniertName::Steuernummer) {
        konvertiert = format.konvertiere(eingabe, &anzeige, false, defdaten);
    }

    const RtExternalIdentifier instanz(feld_.getName(), {1, 1}, ohneUsb);
    // The check must read the value in the form it comes in. On the way to the display that is the
    // default form; on the way back it is the form given by the caller's settings.
    if (const auto grund = findeFehler(eingabe, instanz, zurDarstellung ? darstellung({}) : anzeige, defdaten)) {
        throw FormalUngueltigException("Der Wert '" + eingabe +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *grund);
    }
    // An empty text stands for "not converted yet". A tax number converted above is reused, unless
    // that conversion gave an empty text; then it runs again here.
    return konvertiert.empty() ? format.konvertiere(eingabe, &anzeige, zurDarstellung, defdaten) : konvertiert;
}

EinzelwertPruefer::Laengen EinzelwertPruefer::getDarstellungsLaengen(const DarstellungsInformation& vorlage) const {
    // Only the settings come from the template; decimal separator and year are taken from the data
    // kind.
    const DarstellungsInformation anzeige = darstellung(vorlage.getEinstellungen());
    const IFormatDefinition* format = feld_.getFormatDefinition();

    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format)) {
        return {anzeige.getMinDatumBereichLaenge(bereich->getDatumFormat(), bereich->getTrenner()),
                anzeige.getMaxDatumBereichLaenge(bereich->getDatumFormat(), bereich->getTrenner())};
    }
    if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format)) {
        return {anzeige.getMinDatumLaenge(datum->getDatumFormat()), anzeige.getMaxDatumLaenge(datum->getDatumFormat())};
    }
    const int wahr = angezeigteLaenge(anzeige.getWertWahr(), lies(feld_, feldkey::wertWahr));
    // A yes field has a single value, so both lengths are equal and the key for the false text is
    // not read.
    if (format->getFormatArt() == formatart::ja) return {wahr, wahr};
    const int falsch = angezeigteLaenge(anzeige.getWertFalsch(), lies(feld_, feldkey::wertFalsch));
    // Either text may be the longer one: "ja" and "nein" as shown texts give {2, 4}.
    return {std::min(wahr, falsch), std::max(wahr, falsch)};
}

DarstellungsInformation EinzelwertPruefer::darstellung(const DarstellungsEinstellungen& einstellungen) const {
    // The assessment period is stored as text and may be absent; the year is then jahrOhneVZ,
    // 2000.
    const std::string* vz = liesOptional(datenart_, datenartkey::vz);
    return {lies(datenart_, datenartkey::dezimaltrenner), einstellungen,
            vz != nullptr ? static_cast<int>(toLong(*vz)) : jahrOhneVZ};
}

std::optional<std::string> EinzelwertPruefer::findeFehler(const std::string& wert, const IIdentifier& instanz,
                                                          const DarstellungsInformation& form,
                                                          IDefdatenSteuernummer* defdaten) const {
    // The context gets the addresses of these locals, so they must be declared before it and
    // outlive the check. The data set stays empty: a check that reads another field from it gets
    // an empty string.
    LoggerImpl stumm;
    ValidationLogger logger(&stumm);
    const DatenImpl daten;
    ErgebnisFacade ergebnis;
    FormatPruefKontext kontext(wert, instanz, &ergebnis, /*quiet=*/false, &form, defdaten, &logger, &daten);
    // Only the outcome fehler counts as a finding; every other outcome makes the value valid.
    if (feld_.getFormatDefinition()->check(kontext, datenart_.getMetaDataValidierung()) != pruefergebnis::fehler) {
        return std::nullopt;
    }
    // Relies on the check having added a record before it reports fehler; with none, at() throws
    // std::out_of_range. If there are several, the first to arrive supplies the text.
    return ergebnis.getEintraege().at(0).text;
}

}  // namespace olvernrules_48_0
