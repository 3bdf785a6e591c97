/*
 * Turns the host's raw settings into checked, typed values during construction and only reads them
 * afterwards. Switches, texts and the decimal separator are worked out here, while dates and date
 * ranges are left to `datumOptionen_`. When there are no settings at all, the four text
 * conversions return their input without consulting it.
 */
#include "rules/checks/formats/DarstellungsInformation.h"

namespace olvernrules_48_0 {

namespace schluessel = darstellungsschluessel;

// `einstellungen_` must stay the first member in the class, since `getEinstellung` reads it while
// the later ones are being initialised. A switch is on for exactly "j"; an absent one reads as
// "null" and is therefore off.
DarstellungsInformation::DarstellungsInformation(char standardDezimalTrenner,
                                                 const DarstellungsEinstellungen& einstellungen, int jahr)
    : einstellungen_(einstellungen),
      datumOptionen_(jahr, einstellungen),
      konvertiereSteuernummer_(getEinstellung(schluessel::KONVERTIERE_STEUERNUMMER) == DarstellungsEinstellungen::JA),
      konvertiereEnumerationen_(getEinstellung(schluessel::KONVERTIERE_ENUMERATIONEN) == DarstellungsEinstellungen::JA),
      dezimalTrennerGesetzt_(einstellungen.hatWert(schluessel::DEZIMAL_TRENNER)),
      wertWahr_(getEinstellung(schluessel::WERT_WAHR)),
      wertFalsch_(getEinstellung(schluessel::WERT_FALSCH)),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(standardDezimalTrenner) {
    // An absent separator would read as "null" and be rejected below, so the rule set's default is
    // kept here.
    if (!dezimalTrennerGesetzt_) return;
    const std::string& trenner = getEinstellung(schluessel::DEZIMAL_TRENNER);
    if (trenner != "." && trenner != ",") {
        throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                         "' in Darstellungsinformation.");
    }
    // The test above has left a text of exactly one character, so `front` is the whole value.
    dezimalTrenner_ = trenner.front();
}

std::string DarstellungsInformation::datumNachIntern(const std::string& text, const std::string& format,
                                                     bool teilbekannt) const {
    // One stored setting of any key, even one unrelated to dates, is enough to send the text
    // through `datumOptionen_`.
    return einstellungen_.isLeer() ? text : datumOptionen_.nachIntern(text, format, teilbekannt);
}

std::string DarstellungsInformation::datumZurDarstellung(const std::string& text, const std::string& format,
                                                         bool teilbekannt) const {
    return einstellungen_.isLeer() ? text : datumOptionen_.zurDarstellung(text, format, teilbekannt);
}

std::string DarstellungsInformation::datumBereichNachIntern(const std::string& text, const std::string& format,
                                                            const std::string& trenner, const int* grenzModus) const {
    return einstellungen_.isLeer() ? text : datumOptionen_.bereichNachIntern(text, format, trenner, grenzModus);
}

std::string DarstellungsInformation::datumBereichZurDarstellung(const std::string& text, const std::string& format,
                                                                const std::string& trenner,
                                                                const int* grenzModus) const {
    return einstellungen_.isLeer() ? text : datumOptionen_.bereichZurDarstellung(text, format, trenner, grenzModus);
}

std::string DarstellungsInformation::getDatumDarstellungsFormat(const std::string& format) const {
    return datumOptionen_.getDarstellungsFormat(format);
}

}  // namespace olvernrules_48_0
