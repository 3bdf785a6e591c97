/*
 * Names the string keys that tell formal errors apart, beside the integer ids of
 * RuntimeFormalErrorEnum. A key is data: the catalogue files the texts of predefined types under
 * such strings, and DefaultFehlerLookup::getFehlertext() finds them by exact spelling, so a key
 * changed on one side only no longer finds its entry. The constants are char arrays, and ==
 * between two of them compares addresses; turn one side into a std::string or std::string_view
 * first.
 */
#pragma once

namespace olvernrules_48_0 {

/// The rule name under which every formal error is reported.
inline constexpr char regelFormalePruefung[] = "formalePruefung";

/// The keys that tell the host which kind of formal error was found. Each key is spelled like its constant.
namespace errorkey {

// The field instance and the bare value.
inline constexpr char falscheAnzahlIndices[] = "falscheAnzahlIndices";
inline constexpr char zuKleineLfdNummer[] = "zuKleineLfdNummer";
inline constexpr char zuGrosseLfdNummer[] = "zuGrosseLfdNummer";
inline constexpr char zuKleineZeile[] = "zuKleineZeile";
inline constexpr char zuGrosseZeile[] = "zuGrosseZeile";
inline constexpr char zuKleineKontextnummer[] = "zuKleineKontextnummer";
inline constexpr char zuGrosseKontextnummer[] = "zuGrosseKontextnummer";
inline constexpr char zuKleinerUsb[] = "zuKleinerUsb";
inline constexpr char zuGrosserUsb[] = "zuGrosserUsb";
inline constexpr char keinUsbAngegeben[] = "keinUsbAngegeben";
inline constexpr char usbAngegebenBeiMaxUsbNull[] = "usbAngegebenBeiMaxUsbNull";
inline constexpr char feldLeer[] = "feldLeer";
inline constexpr char wertZuLang[] = "wertZuLang";
inline constexpr char fuehrendesBlank[] = "fuehrendesBlank";
inline constexpr char nachfolgendesBlank[] = "nachfolgendesBlank";
inline constexpr char feldUnbekannt[] = "feldUnbekannt";
// The capital Z is part of the key, since lookups regard case. The id of the same name in
// RuntimeFormalErrorEnum is spelled that way too.
inline constexpr char ZeichenNichtImZeichensatz[] = "ZeichenNichtImZeichensatz";

// Numbers.
inline constexpr char zahlMitPlus[] = "zahlMitPlus";
inline constexpr char zahlHatUngueltigeZeichen[] = "zahlHatUngueltigeZeichen";
inline constexpr char stelligkeitZuLang[] = "stelligkeitZuLang";
inline constexpr char zahlNullEnthaeltVorzeichen[] = "zahlNullEnthaeltVorzeichen";
// Two ids go with this name in RuntimeFormalErrorEnum, zahlIstNull (15) and zahlIstNullNegativ
// (16), so the key alone does not settle the wording.
inline constexpr char zahlIstNull[] = "zahlIstNull";
inline constexpr char zahlMitVorzeichen[] = "zahlMitVorzeichen";
inline constexpr char zahlHatDezimalTrenner[] = "zahlHatDezimalTrenner";
inline constexpr char zahlOhneDezimalTrenner[] = "zahlOhneDezimalTrenner";
inline constexpr char zahlFalscheAnzahlNachkommastellen[] = "zahlFalscheAnzahlNachkommastellen";
inline constexpr char zahlZuvieleVorkommastellen[] = "zahlZuvieleVorkommastellen";
inline constexpr char zahlHatFuehrendeNullen[] = "zahlHatFuehrendeNullen";
inline constexpr char zahlZuKlein[] = "zahlZuKlein";
inline constexpr char zahlZuGross[] = "zahlZuGross";
inline constexpr char zahlZuLang[] = "zahlZuLang";
inline constexpr char zahlZuKurz[] = "zahlZuKurz";

// Texts, yes/no values and dates.
inline constexpr char stringZuKurz[] = "stringZuKurz";
inline constexpr char stringZuLang[] = "stringZuLang";
inline constexpr char stringMitNewline[] = "stringMitNewline";
// No id in RuntimeFormalErrorEnum has this name, unlike the three string keys above.
inline constexpr char stringFalschesMuster[] = "stringFalschesMuster";
inline constexpr char feldJaNeinFalsch[] = "feldJaNeinFalsch";
inline constexpr char feldJaFalsch[] = "feldJaFalsch";
inline constexpr char datumFormatFalsch[] = "datumFormatFalsch";
inline constexpr char datumFalsch[] = "datumFalsch";
inline constexpr char datumBereichFormatFalsch[] = "datumBereichFormatFalsch";
// Has no id of the same name, while its neighbours datumBereichFormatFalsch,
// datumBereichNichtGueltig and datumBereichDatumFalsch have 63, 64 and 65.
inline constexpr char datumBereichTrennerFehlt[] = "datumBereichTrennerFehlt";
inline constexpr char datumBereichNichtGueltig[] = "datumBereichNichtGueltig";
inline constexpr char datumBereichDatumFalsch[] = "datumBereichDatumFalsch";

// Predefined field types.
inline constexpr char ungueltigeBIC[] = "ungueltigeBIC";
// The keys of this group have no id of the same name in RuntimeFormalErrorEnum. Verifier texts are
// filed by key and feldTypVordefiniertFehlerId together, so one key can lead to several texts.
inline constexpr char ungueltigeBundesfinanzamtsnummer[] = "ungueltigeBundesfinanzamtsnummer";
inline constexpr char ungueltigeBundessteuernummer[] = "ungueltigeBundessteuernummer";
inline constexpr char ungueltigesDatumMMJJ[] = "ungueltigesDatumMMJJ";
inline constexpr char ungueltigesDatumTTMMJJ[] = "ungueltigesDatumTTMMJJ";
inline constexpr char ungueltigeDeutscheUStIDNr[] = "ungueltigeDeutscheUStIDNr";
inline constexpr char ungueltigeEmail[] = "ungueltigeEmail";
inline constexpr char ungueltigesEinheitswertAktenzeichen[] = "ungueltigesEinheitswertAktenzeichen";
inline constexpr char ungueltigeIBAN[] = "ungueltigeIBAN";
inline constexpr char ungueltigeIDNummer[] = "ungueltigeIDNummer";
inline constexpr char ungueltigesLaenderkuerzel[] = "ungueltigesLaenderkuerzel";
inline constexpr char ungueltigeSteuernummer[] = "ungueltigeSteuernummer";
inline constexpr char ungueltigeUStIDNr[] = "ungueltigeUStIDNr";
inline constexpr char ungueltigeWirtschaftsIdentifikationsnummer[] = "ungueltigeWirtschaftsIdentifikationsnummer";
// A key separate from ungueltigeIDNummer, so the host can tell the two apart.
inline constexpr char testIDNummer[] = "testIDNummer";

// Known to the host, but reported by no check of the runtime itself.
inline constexpr char mandatoryField[] = "mandatoryField";
// Like mandatoryField above and solitaryIndex below, this name also has an id in
// RuntimeFormalErrorEnum and counts towards the runtime texts that the catalogue must hold.
inline constexpr char uniqueIndex[] = "uniqueIndex";
inline constexpr char solitaryIndex[] = "solitaryIndex";
// From here to the end of the list no key has an id of the same name in RuntimeFormalErrorEnum.
inline constexpr char datumBereichAnfangVor1960[] = "datumBereichAnfangVor1960";
inline constexpr char datumBereichEndeNachVZPlusEins[] = "datumBereichEndeNachVZPlusEins";
inline constexpr char datumBereichEndeVorAnfang[] = "datumBereichEndeVorAnfang";
inline constexpr char datumBereichUmfasstMehrAlsEinJahr[] = "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr char pflichtFeldNichtVorhanden[] = "pflichtFeldNichtVorhanden";
inline constexpr char pflichtFeldPruefung[] = "pflichtFeldPruefung";
inline constexpr char wertNurLeerzeichen[] = "wertNurLeerzeichen";

}  // namespace errorkey
}  // namespace olvernrules_48_0
