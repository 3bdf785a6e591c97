/*
 * Numbers the runtime's texts from 1 to 86 without gaps; 0 stands for no error, and
 * DefaultFehlerLookup answers it with "". The numbers have to match the runtimeFormalError values
 * in the JSON catalogue, so an id put in the middle must not shift the others. FehlerKatalog
 * compares the number of runtime texts it has read with anzahlRuntimeFormalErrors, so a new id
 * needs its catalogue entry and the higher count together.
 */
#pragma once

namespace olvernrules_48_0 {
namespace runtimeformalerror {

/// The ids of the runtime's own texts in resources/fehlerkatalog.json. They travel as plain integers.
/// An id ending in `Negativ` is the wording for fields that admit negative values.
enum RuntimeFormalErrorEnum : int {
    keinFehler = 0,

    zahlGanzzahlig = 1,
    zahlGenaueNachkommastellen = 2,
    zahlGenaueNachkommastellenNegativ = 3,
    zahlNachkommastellenBereich = 4,
    zahlBeliebig = 5,
    stelligkeitZuLang = 6,
    zahlVorzeichen = 7,
    zahlVorzeichenNegativ = 8,
    zahlHatDezimalTrenner = 9,
    zahlNullMitVorzeichen = 10,
    zahlVorkommastellen = 11,
    zahlVorkommastellenNegativ = 12,
    zahlStellen = 13,
    zahlStellenNegativ = 14,
    zahlIstNull = 15,
    zahlIstNullNegativ = 16,
    zahlFuehrendeNullen = 17,
    zahlZuKurz = 18,
    zahlZuLang = 19,
    zahlZuKlein = 20,
    zahlZuGross = 21,

    // This block and the next run in the same order, 12 apart: ohneCentFormat is 22 and
    // mitCentFormat 34, ohneCentZuGross 33 and mitCentZuGross 45.
    ohneCentFormat = 22,
    ohneCentFormatNegativ = 23,
    ohneCentVorzeichen = 24,
    ohneCentVorzeichenNegativ = 25,
    ohneCentNullMitVorzeichen = 26,
    ohneCentStellen = 27,
    ohneCentStellenNegativ = 28,
    ohneCentFuehrendeNullen = 29,
    ohneCentZuKurz = 30,
    ohneCentZuLang = 31,
    ohneCentZuKlein = 32,
    ohneCentZuGross = 33,

    mitCentFormat = 34,
    mitCentFormatNegativ = 35,
    mitCentVorzeichen = 36,
    mitCentVorzeichenNegativ = 37,
    mitCentNullMitVorzeichen = 38,
    mitCentStellen = 39,
    mitCentStellenNegativ = 40,
    mitCentFuehrendeNullen = 41,
    mitCentZuKurz = 42,
    mitCentZuLang = 43,
    mitCentZuKlein = 44,
    mitCentZuGross = 45,

    stringZuKurz = 46,
    stringZuLang = 47,
    stringMitNewline = 48,
    feldJaNeinFalsch = 49,
    feldJaFalsch = 50,

    datumFormatFalsch = 51,
    datumVor1900 = 52,
    datumMonatOffen = 53,
    datumMonatNull = 54,
    datumJahrOffen = 55,
    datumTagOhneMonat = 56,
    datumTagMitMonatNull = 57,
    datumTeileOhneJahr = 58,
    datumMonatNullTagOffen = 59,
    datumTagNull = 60,
    datumTagNullMonatOffen = 61,
    datumMonatNullJahrOffen = 62,
    datumBereichFormatFalsch = 63,
    datumBereichNichtGueltig = 64,
    datumBereichDatumFalsch = 65,

    zuKleineLfdNummer = 66,
    zuGrosseLfdNummer = 67,
    zuKleineZeile = 68,
    zuGrosseZeile = 69,
    zuKleinerUsb = 70,
    zuGrosserUsb = 71,
    keinUsbAngegeben = 72,
    usbAngegebenBeiMaxUsbNull = 73,
    feldLeer = 74,
    wertZuLang = 75,
    fuehrendesBlank = 76,
    nachfolgendesBlank = 77,
    feldUnbekannt = 78,
    ZeichenNichtImZeichensatz = 79,
    falscheAnzahlIndices = 80,
    zuKleineKontextnummer = 81,
    zuGrosseKontextnummer = 82,
    mandatoryField = 83,
    uniqueIndex = 84,
    solitaryIndex = 85,
    // The highest id; a further one would be 87.
    enumerationWertFalsch = 86,
};

}  // namespace runtimeformalerror

using runtimeformalerror::RuntimeFormalErrorEnum;

// Counts 1 to 86 and leaves out keinFehler. If it differs from the number of runtime texts in the
// catalogue, FehlerKatalog::initialisiere() throws, and lookups of verifier texts fail along with
// those of runtime texts.
inline constexpr int anzahlRuntimeFormalErrors = 86;

}  // namespace olvernrules_48_0
