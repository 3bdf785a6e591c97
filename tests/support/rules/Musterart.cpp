#include "tests/support/rules/Musterart.h"

#include <array>

#include "tests/support/rules/GepackteTabelle.h"

namespace olvernrules_48_0::test {
namespace {

constexpr FormatInfo text{
    StringFormatInfo{.minLaengePruefung = 2, .maxLaengePruefung = 20, .minLaenge = 1, .maxLaenge = 20}};
constexpr FormatInfo kuerzel{StringFormatInfo{
    .minLaenge = 3, .maxLaenge = 3, .muster = "[A-Z]{3}", .fehlertext = "'$Feld.Wert$' in $Feld$ ist kein Kürzel."}};
constexpr FormatInfo notiz{
    StringFormatInfo{.maxLaengePruefung = 200, .minLaenge = 1, .maxLaenge = 200, .zeilenumbruecheErlaubt = true}};
constexpr FormatInfo ungeprueft{StringFormatInfo{.maxLaengePruefung = 1, .ohneWertpruefung = true}};

constexpr FormatInfo ganzzahl{ZahlFormatInfo{.negativErlaubt = true,
                                             .nullErlaubt = true,
                                             .maxVorkommastellen = 6,
                                             .nachkommastellen = 0,
                                             .minLaenge = 1,
                                             .maxLaenge = 7}};
constexpr FormatInfo nummer{ZahlFormatInfo{
    .fuehrendeNullenErlaubt = true, .maxVorkommastellen = 3, .nachkommastellen = 0, .minLaenge = 1, .maxLaenge = 3}};
constexpr FormatInfo geld{ZahlFormatInfo{.negativErlaubt = true,
                                         .nullErlaubt = true,
                                         .maxVorkommastellen = 12,
                                         .nachkommastellen = 2,
                                         .minLaenge = 4,
                                         .maxLaenge = 16,
                                         .geldbetrag = true}};
constexpr FormatInfo quote{ZahlFormatInfo{.nullErlaubt = true,
                                          .maxVorkommastellen = 3,
                                          .maxNachkommastellen = 3,
                                          .minLaenge = 1,
                                          .maxLaenge = 7,
                                          .minWert = "0",
                                          .maxWert = "100"}};

constexpr FormatInfo datum{DatumFormatInfo{.muster = "dd.MM.yyyy", .zusatzPruefung = true}};
constexpr FormatInfo teildatum{DatumFormatInfo{.muster = "dd.MM.yyyy", .zusatzPruefung = true, .teilbekanntheit = 2}};
constexpr FormatInfo zeitraum{DatumBereichFormatInfo{.muster = "dd.MM.yyyy", .zusatzPruefung = true, .trenner = "-"}};
constexpr FormatInfo ja{JaFormatInfo{.wertWahr = "X"}};
constexpr FormatInfo jaNein{JaNeinFormatInfo{.wertWahr = "true", .wertFalsch = "false"}};

constexpr FormatInfo idNr{VordefiniertFormatInfo{.minLaenge = 11, .maxLaenge = 11, .typName = "IDNr"}};
constexpr FormatInfo iban{VordefiniertFormatInfo{.maxLaenge = 34, .typName = "IBAN"}};
constexpr FormatInfo steuernummer{VordefiniertFormatInfo{.typName = "Steuernummer"}};

constexpr const char* farben[] = {"rot", "gelb", "blau", nullptr};
constexpr const char* farbnamen[] = {"Rot", "Gelb", "Blau", nullptr};
constexpr const char* farbkategorien[] = {"Ton", "Nummer", nullptr};
constexpr const char* farbtexte[] = {"warm", "1", "warm", "2", "kalt", "3", nullptr};
constexpr FormatInfo farbe{EnumerationFormatInfo{.fehlertext = "$Feld$ ist keine Farbe.",
                                                 .werte = farben,
                                                 .oberflaechenwerte = farbnamen,
                                                 .kategorien = farbkategorien,
                                                 .kategorieTexte = farbtexte}};
constexpr const char* arten[] = {"Lohn", "Miete", "Zins", nullptr};
constexpr FormatInfo art{EnumerationFormatInfo{.werte = arten, .sValue = "Lohn"}};
constexpr const char* berufe[] = {"Koch", "Maler", nullptr};
constexpr FormatInfo beruf{OffeneEnumerationFormatInfo{.maxLaenge = 10, .werte = berufe}};
constexpr const char* landkategorien[] = {"Zone", nullptr};
constexpr FormatInfo land{TabellenEnumerationFormatInfo{
    .tabelle = "Laender", .schluesselSpalte = "Land", .kategorieSpalten = landkategorien}};

constexpr char laender[] =
    "Land;Land_Display;Land.Waehrung;Zone\n"
    "DE;Deutschland;EUR;EU\n"
    "FR;Frankreich;EUR;EU\n"
    "CH;Schweiz;CHF;EFTA\n";

constexpr AnnotationInfo kindAnnotationen[] = {{"Quelle", "erfunden"}, {}};
constexpr AnnotationInfo postenAnnotationen[] = {{"Quelle", "Buchhaltung"}, {}};
constexpr AnnotationInfo nameAnnotationen[] = {{"Quelle", "Ausweis"}, {"Vertraulich", nullptr}, {}};

constexpr SbKzZeile anzahlSbKz[] = {{{1}, "10", "101"}, {{3}, "10", "103"}};
constexpr SbKzZeile betragSbKz[] = {{{1}, "20", "201"}, {{2}, "20", "202"}};

constexpr FeldInfo kopfFelder[] = {
    {.validierung = 0,
     .uniqueName = "Name",
     .pfadName = "/Kopf/Name",
     .feldtyp = Feldtyp::String,
     .format = &text,
     .annotationen = nameAnnotationen},
    {1, "Kuerzel", "/Kopf/Kuerzel", 1, Feldtyp::String, &kuerzel},
    {2, "Notiz", "/Kopf/Notiz", 3, Feldtyp::String, &notiz},
    {3, "Anhang", "/Kopf/Anhang", 1, Feldtyp::String, &ungeprueft},
    {.validierung = 4,
     .uniqueName = "Anzahl",
     .pfadName = "/Kopf/Anzahl",
     .maxZeile = 5,
     .feldtyp = Feldtyp::Zahl,
     .format = &ganzzahl,
     .anzahlSbKz = 2,
     .sbKz = anzahlSbKz},
    {5, "Summe", "/Kopf/Summe", 1, Feldtyp::Zahl, &geld},
    {6, "Quote", "/Kopf/Quote", 1, Feldtyp::Zahl, &quote},
    {7, "Tag", "/Kopf/Tag", 3, Feldtyp::Datum, &datum},
    {8, "Geburtstag", "/Kopf/Geburtstag", 1, Feldtyp::Datum, &teildatum},
    {9, "Zeitraum", "/Kopf/Zeitraum", 1, Feldtyp::DatumBereich, &zeitraum},
    {10, "Bestaetigt", "/Kopf/Bestaetigt", 1, Feldtyp::Ja, &ja},
    {11, "Verheiratet", "/Kopf/Verheiratet", 1, Feldtyp::JaNein, &jaNein},
    {12, "Farbe", "/Kopf/Farbe", 1, Feldtyp::Enumeration, &farbe},
    {13, "Beruf", "/Kopf/Beruf", 1, Feldtyp::NichtAbgeschlosseneEnumeration, &beruf},
    {14, "Land", "/Kopf/Land", 1, Feldtyp::TabellenEnumeration, &land},
    {15, "IdNr", "/Kopf/IdNr", 1, Feldtyp::Vordefiniert, &idNr},
    {16, "Iban", "/Kopf/Iban", 1, Feldtyp::Vordefiniert, &iban},
    {17, "Steuernummer", "/Kopf/Steuernummer", 1, Feldtyp::Vordefiniert, &steuernummer},
    {18, "Ort", "/Kopf/Adresse/Ort", 1, Feldtyp::String, &text},
    {.validierung = 19,
     .uniqueName = "Betrag",
     .pfadName = "/Kopf/Posten/Betrag",
     .feldtyp = Feldtyp::Zahl,
     .format = &geld,
     .indexFieldRequired4SbKzQuery = "Art",
     .anzahlSbKz = 2,
     .sbKz = betragSbKz},
    {.validierung = 20,
     .uniqueName = "Art",
     .pfadName = "/Kopf/Posten/Art",
     .feldtyp = Feldtyp::Enumeration,
     .format = &art,
     .indexField = true},
    {21, "Faellig", "/Kopf/Posten/Faellig", 1, Feldtyp::Datum, &datum},
    {22, "Beleg", "/Kopf/Posten/Beleg", 2, Feldtyp::String, &text},
    {.validierung = 23,
     .uniqueName = "RateNr",
     .pfadName = "/Kopf/Posten/Rate/RateNr",
     .feldtyp = Feldtyp::Zahl,
     .format = &nummer,
     .explicitlyMandatory = true,
     .indexField = true},
    {24, "RateBetrag", "/Kopf/Posten/Rate/RateBetrag", 1, Feldtyp::Zahl, &geld},
    {},
};

constexpr FeldInfo anlagenFelder[] = {
    {25, "AnlageNr", "/Anlage/AnlageNr", 1, Feldtyp::Zahl, &ganzzahl},
    {26, "Einnahme", "/Anlage/Einnahme", 4, Feldtyp::Zahl, &geld},
    {27, "Quelle", "/Anlage/Quelle", 1, Feldtyp::String, &text},
    {28, "Zuschlag", "/Beiblatt/Zuschlag", 1, Feldtyp::Zahl, &geld},
    {},
};

constexpr FeldInfo kontoFelder[] = {
    {.validierung = 29,
     .uniqueName = "KontoLand",
     .pfadName = "/Konto/KontoLand",
     .feldtyp = Feldtyp::TabellenEnumeration,
     .format = &land,
     .indexField = true},
    {30, "Saldo", "/Konto/Saldo", 1, Feldtyp::Zahl, &geld},
    {31, "Laufzeit", "/Konto/Laufzeit", 3, Feldtyp::DatumBereich, &zeitraum},
    {},
};

constexpr const FeldInfo* ohneKonten[] = {kopfFelder, anlagenFelder, nullptr};
constexpr const FeldInfo* mitKonten[] = {kopfFelder, anlagenFelder, kontoFelder, nullptr};

DatenartInfo satz(Variante variante) {
    return {.datenart = "Muster",
            .vz = 2022,
            .bezugsjahr = 2022,
            .appVersion = "7",
            .anwendung = "test",
            .version = "1.0",
            .vzBasiert = true,
            .k58tr = variante == Variante::K58TR,
            .annotationen = kindAnnotationen};
}

std::array<ContainerInfo, 8> container(Variante variante) {
    return {{
        {"/Kopf", variante == Variante::KopfOhneIndex ? 0U : 1U},
        {"/Kopf/Adresse", variante == Variante::K58TR ? 1U : 0U},
        {.pfadName = "/Kopf/Posten", .maxIndex = 5, .indexFields = "Art", .annotationen = postenAnnotationen},
        {"/Kopf/Posten/Rate", 3, "/Kopf/Posten/Rate/RateNr"},
        {"/Anlage", 3, "", 4, variante == Variante::MitUsbIndexFeld ? "/Anlage/AnlageNr" : ""},
        {"/Beiblatt", 1, "", 2},
        variante == Variante::MitKonten ? ContainerInfo{"/Konto", 500, "KontoLand"} : ContainerInfo{},
        {},
    }};
}

struct Muster {
    explicit Muster(Variante variante)
        : tabellen(GepackteTabelle("Laender", laender).cache()),
          meta(satz(variante), variante == Variante::MitKonten ? mitKonten : ohneKonten, container(variante).data(),
               &tabellen) {
        Zeichensatz zeichen;
        for (const char16_t einzeln : {u'\n', u'\r', u'€'}) zeichen.insert(einzeln);
        zeichen.insert(0x20, 0x7E);
        zeichen.insert(0xC0, 0xFF);
        meta.getMetaDataValidierung()->setZeichensatz(zeichen);
    }

    ITableCache tabellen;
    MetaDatenartVZApp meta;
};

}  // namespace

const MetaDatenartVZApp& musterart(Variante variante) {
    static const Muster varianten[] = {Muster(Variante::Standard), Muster(Variante::K58TR),
                                       Muster(Variante::MitUsbIndexFeld), Muster(Variante::MitKonten),
                                       Muster(Variante::KopfOhneIndex)};
    return varianten[static_cast<std::size_t>(variante)].meta;
}

}  // namespace olvernrules_48_0::test
