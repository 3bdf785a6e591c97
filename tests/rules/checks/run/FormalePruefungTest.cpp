/*
 * Sends single values through a whole run and checks what the formal check reports, stores, marks
 * as faulty and logs. Each test fills the data and the mode of a Probelauf, starts it and then
 * reads the findings and the store. Three outcomes have to be kept apart: a valid value is stored,
 * a faulty one is only marked, and an instance out of bounds is neither. The last test takes the
 * iterator wrapper alone.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/checks/run/FeldWerteIteratorWrapper.h"
#include "tests/rules/checks/run/Probelauf.h"

namespace olvernrules_48_0::test {
namespace {

// Most rows break several bounds at once and so fix the order of the checks: number of indices,
// then indices too small, then too large, each from left to right, and the copy number last. For
// example {2, 6, 0} is too large twice, yet the 0 in third place is reported. A copy number of -2
// counts as none given.
TEST(FormalePruefung, AnInstanceOutOfBoundsIsReportedAndNeitherStoredNorFaulty) {
    const struct {
        const char* pfad;
        std::vector<int> indizes;
        int usb;
        const char* code;
        bool protokolliert;
    } cases[] = {
        {"/Kopf/Posten/Betrag", {1, 1}, -2, "falscheAnzahlIndices", true},
        {"/Kopf/Posten/Betrag", {}, -2, "falscheAnzahlIndices", true},
        {"/Kopf/Posten/Betrag", {0, 0, 0}, -2, "zuKleineLfdNummer", false},
        {"/Kopf/Posten/Betrag", {1, -1, 0}, -2, "zuKleineKontextnummer", false},
        {"/Kopf/Posten/Betrag", {2, 6, 0}, -2, "zuKleineZeile", false},
        {"/Kopf/Posten/Betrag", {2, 6, 2}, -2, "zuGrosseLfdNummer", true},
        {"/Kopf/Posten/Betrag", {1, 6, 2}, -2, "zuGrosseKontextnummer", true},
        {"/Kopf/Posten/Betrag", {1, 5, 2}, 1, "zuGrosseZeile", true},
        {"/Kopf/Posten/Betrag", {1, 5, 1}, 1, "usbAngegebenBeiMaxUsbNull", true},
        {"/Anlage/Einnahme", {3, 4}, -2, "keinUsbAngegeben", true},
        {"/Anlage/Einnahme", {3, 4}, 5, "zuGrosserUsb", true},
        {"/Anlage/Einnahme", {3, 4}, 0, "zuKleinerUsb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Probelauf lauf;
        lauf.daten.set(c.pfad, c.indizes, "1.00", c.usb);
        lauf.voll();
        ASSERT_EQ(lauf.ergebnis.codes(), Texte{c.code});
        EXPECT_EQ(lauf.ergebnis.befunde[0].text.find('<'), std::string::npos);
        // Indices and copy numbers that are too small are reported but not logged as a formal
        // fault; the others are both.
        EXPECT_EQ(lauf.logger.contains("hat formalen Fehler"), c.protokolliert);
        std::set<RtExternalIdentifier> fehlerhafte;
        lauf.speicher().getFehlerhafteFelder(fehlerhafte);
        EXPECT_TRUE(fehlerhafte.empty());
        EXPECT_EQ(lauf.speicher().getMaxLfdNummer(), 0);
    }
}

TEST(FormalePruefung, FillsTheTextsOfItsFindings) {
    Probelauf lauf;
    lauf.daten.set("/Kopf/Name", {1, 1}, "")
        .set("/Kopf/Name", {1, 1, 1}, "Ab")
        .set("/Kopf/Posten/Rate/RateNr", {1, 1, 4, 1}, "1");
    lauf.voll();
    const std::vector<Befund> erwartet{
        {"formalePruefung", "feldLeer", "/Kopf/Name[1,1]",
         "Der Wert des Feldes '$/Kopf/Name[1,1]$' darf kein Leerstring sein."},
        {"formalePruefung", "falscheAnzahlIndices", "/Kopf/Name[1,1,1]",
         "Für das Feld '/Kopf/Name' wurden 3 Indices spezifiziert, aber 2 Indices erwartet."},
        {"formalePruefung", "zuGrosseKontextnummer", "/Kopf/Posten/Rate/RateNr[1,1,4,1]",
         "Die Instanznummer für Kontext '/Kopf/Posten/Rate' wurde mit 4 spezifiziert, es sind aber maximal 3 erlaubt."},
    };
    EXPECT_EQ(lauf.ergebnis.befunde, erwartet);
    // The log line keeps the placeholder <fieldName>, whereas the finding for the same fault has
    // the path filled in.
    EXPECT_EQ(lauf.logger.lines.at(0),
              "info: Feld </Kopf/Name[1,1]> hat formalen Fehler feldLeer: Der Wert des Feldes '$<fieldName>$' darf "
              "kein Leerstring sein.");
}

TEST(FormalePruefung, AFaultyValueGetsOneFindingAndIsMarkedInsteadOfStored) {
    std::string umlaute;
    // Yields 99,999 characters in 199,998 bytes. The length limits count characters: this text
    // passes the general limit and fails that of the field, and one more letter fails the general
    // one.
    for (int i = 0; i < 99999; ++i) umlaute += "ä";
    // Where a value has several faults the earlier check wins. " A§" starts with a blank, yet the
    // character set is what gets reported.
    const std::pair<std::string, const char*> cases[] = {
        {"", "feldLeer"},
        {" ", "fuehrendesBlank"},
        {"Ab ", "nachfolgendesBlank"},
        {" A§", "ZeichenNichtImZeichensatz"},
        {std::string("A\0b", 3), "ZeichenNichtImZeichensatz"},
        {"Ab\xC3", "ZeichenNichtImZeichensatz"},
        {"Ab\U0001F600", "ZeichenNichtImZeichensatz"},
        {"A\r\nb", "stringMitNewline"},
        {umlaute, "stringZuLang"},
        {umlaute + "a", "wertZuLang"},
    };
    for (const auto& [wert, code] : cases) {
        Probelauf lauf;
        lauf.daten.set("/Kopf/Name", {1, 1}, wert);
        lauf.voll();
        EXPECT_EQ(lauf.ergebnis.codes(), Texte{code});
        EXPECT_FALSE(lauf.speicher().hasWert(instanz("Name", {1, 1}))) << code;
        // Unlike an instance out of bounds, a faulty value leaves a mark, so the store can tell it
        // from one that was never given.
        EXPECT_TRUE(lauf.speicher().isFehlerhaft(instanz("Name", {1, 1}), false)) << code;
    }
}

TEST(FormalePruefung, StoresValidValuesInBothForms) {
    Probelauf lauf;
    // Has to be set before voll(), which builds the command from the mode.
    lauf.modus.darstellungsEinstellungen.setWert("DezimalTrenner", ",");
    // Notiz may hold line breaks, and CR LF is stored as LF. Anhang passes in spite of its leading
    // blank and the §, and the store holds "X" in place of its content.
    lauf.daten.set("/Kopf/Summe", {1, 1}, "1,50")
        .set("/Kopf/Notiz", {1, 3}, "5 €\r\nmehr")
        .set("/Kopf/Anhang", {1, 1}, " §");
    lauf.voll();
    EXPECT_EQ(lauf.befunde(), Texte{});
    EXPECT_EQ(lauf.speicher().getWert(instanz("Summe", {1, 1})), "1.50");
    EXPECT_EQ(lauf.speicher().getDarstellungsWert(instanz("Summe", {1, 1})), "1,50");
    EXPECT_EQ(lauf.speicher().getDarstellungsWert(instanz("Notiz", {1, 3})), "5 €\nmehr");
    EXPECT_EQ(lauf.speicher().getWert(instanz("Anhang", {1, 1})), "X");
}

TEST(FormalePruefung, DisplayedEnumerationsNeedNotKeepToTheCharacterSet) {
    Probelauf lauf;
    lauf.modus.darstellungsEinstellungen.setWert("KonvertiereEnumerationen", "j");
    lauf.daten.set("/Kopf/Beruf", {1, 1}, "§").set("/Kopf/Farbe", {1, 1}, "§");
    lauf.voll();
    // The same character fails for different reasons: Beruf is held to the character set, while
    // Farbe gets past that check and is turned down by its format.
    EXPECT_EQ(lauf.ergebnis.codes(), (Texte{"ZeichenNichtImZeichensatz", "stringFalschesMuster"}));
}

TEST(FormalePruefung, ReportsEachUnknownPathOnceAndLast) {
    Probelauf lauf;
    lauf.daten.set("/A", {1, 1}, "a", 3).set("/A", {1, 2}, "a", 4).set("/Kopf", {1}, "a").set("/Kopf/Name", {1, 1}, "");
    lauf.voll();
    // Both instances of /A shrink to one finding with all indices and the copy number set to 0.
    // /Kopf is a group and no field in this kind, so it is unknown as well.
    EXPECT_EQ(lauf.befunde(), (Texte{"feldLeer /Kopf/Name[1,1]", "feldUnbekannt /A[0,0]@0", "feldUnbekannt /Kopf[0]"}));
}

// Nothing is reported and no fault is logged, but the faulty values are still marked, so rules can
// see that they are unusable.
TEST(FormalePruefung, ARunForHintsOrInfosChecksQuietly) {
    for (const int art : {regelart::hinweis, regelart::info}) {
        Probelauf lauf;
        lauf.modus.regelart = art;
        lauf.daten.set("/Kopf/Name", {1, 1}, "").set("/Kopf/Summe", {1, 1}, "x").set("/A", {1}, "a");
        lauf.voll();
        EXPECT_EQ(lauf.befunde(), Texte{});
        EXPECT_EQ(lauf.logger.lines, Texte{"info: Starte alleRegeln"});
        EXPECT_TRUE(lauf.speicher().isFehlerhaft(instanz("Name", {1, 1}), false));
        EXPECT_TRUE(lauf.speicher().isFehlerhaft(instanz("Summe", {1, 1}), false));
    }
}

TEST(FormalePruefung, ValuesAndFaultsGoByRunningUsbNumbers) {
    Probelauf lauf;
    lauf.daten.set("/Anlage/Einnahme", {1, 1}, "falsch", 2).set("/Anlage/Quelle", {1, 1}, "Vier", 4);
    lauf.voll();
    // Copy 4 of the data is found under the running number 1, and the external identifier leads
    // back to 4.
    EXPECT_EQ(lauf.speicher().getWert(instanz("Quelle", {1, 1}, 1)), "Vier");
    EXPECT_TRUE(lauf.speicher().isFehlerhaft(instanz("Einnahme", {1, 1}, 2), false));
    EXPECT_EQ(lauf.speicher().getExternalIdentifier(instanz("Quelle", {1, 1}, 1)).getUsb(), 4);
}

// The numbers in the data do not decide the order: copy 4, which holds AnlageNr, becomes 1, copy 3
// becomes 2 and copy 1 becomes 3. Quelle comes before Einnahme because the store puts shorter
// names first. The count stays at 1, as just one copy has an AnlageNr.
TEST(FormalePruefung, CopiesWithoutUsbIndexFieldAreNumberedInIdentifierOrder) {
    Probelauf lauf(Variante::MitUsbIndexFeld);
    lauf.daten.set("/Anlage/AnlageNr", {1, 1}, "7", 4)
        .set("/Anlage/Einnahme", {1, 1}, "1.00", 1)
        .set("/Anlage/Quelle", {1, 1}, "Ab", 3);
    lauf.voll();
    EXPECT_TRUE(lauf.speicher().hasWert(instanz("AnlageNr", {1, 1}, 1)));
    EXPECT_TRUE(lauf.speicher().hasWert(instanz("Quelle", {1, 1}, 2)));
    EXPECT_TRUE(lauf.speicher().hasWert(instanz("Einnahme", {1, 1}, 3)));
    EXPECT_EQ(lauf.speicher().getAnzahlUsb(), 1);
}

TEST(FormalePruefung, AMissingIndexFieldGetsItsDefaultOnlyInAFullRun) {
    Probelauf lauf;
    lauf.daten.set("/Kopf/Posten/Betrag", {1, 2, 1}, "1.00");
    lauf.voll();
    // Art was not given for group 2 and got the default "Lohn", which is why that key finds the
    // amount.
    EXPECT_EQ(lauf.speicher().getWert(mitSchluessel("Betrag", {1, -4, 1}, "Lohn")), "1.00");

    // This run has a fresh store. Here the missing Art is marked as faulty instead of being filled
    // in.
    lauf.teilweise({{"/Kopf/Posten/Betrag", {1, 2, 1}, ohneUsb}});
    EXPECT_FALSE(lauf.speicher().hasWert(instanz("Art", {1, 2, 1})));
    EXPECT_TRUE(lauf.speicher().isFehlerhaft(instanz("Art", {1, 2, 1}), false));
}

TEST(FormalePruefung, ValuesKeepToTheirInstancesInWhateverOrderTheyCome) {
    // The data set orders by path and the store by length of the name: Anzahl comes first in one, Notiz in the other.
    Probelauf lauf;
    const std::pair<RtInternalIdentifier, const char*> werte[] = {
        {instanz("Anzahl", {1, 1}), "1"},   {instanz("Anzahl", {1, 2}), "2"},   {instanz("Kuerzel", {1, 1}), "ABC"},
        {instanz("Notiz", {1, 1}), "drei"}, {instanz("Notiz", {1, 3}), "vier"},
    };
    for (const auto& [id, wert] : werte) lauf.daten.set("/Kopf/" + id.getPfadName(), id.getIndizes(), wert);
    lauf.voll();
    for (const auto& [id, wert] : werte) EXPECT_EQ(lauf.speicher().getWert(id), wert);
}

// Groups take values like fields do, and an empty one is no fault. Groups that were not given but
// have a field below them get "X": RateNr[1,3,2,1] brings in Rate[1,3,2], Posten[1,3] and Kopf[1].
TEST(FormalePruefung, InAK58TRKindGroupsHaveValuesToo) {
    Probelauf lauf(Variante::K58TR);
    lauf.daten.set("/Kopf/Posten", {1, 1}, "da").set("/Kopf/Posten", {1, 2}, "").set("/Kopf/Posten", {1, 6}, "da");
    lauf.daten.set("/Kopf/Posten/Rate/RateNr", {1, 3, 2, 1}, "1");
    lauf.voll();
    EXPECT_EQ(lauf.befunde(), Texte{"zuGrosseZeile /Kopf/Posten[1,6]"});
    const std::pair<RtInternalIdentifier, const char*> cases[] = {
        {instanz("/Kopf", {1}), "X"},
        {instanz("/Kopf/Posten", {1, 1}), "da"},
        {instanz("/Kopf/Posten", {1, 2}), ""},
        {instanz("/Kopf/Posten", {1, 3}), "X"},
        {instanz("/Kopf/Posten/Rate", {1, 3, 2}), "X"},
    };
    for (const auto& [gruppe, wert] : cases) EXPECT_EQ(lauf.speicher().getWert(gruppe), wert) << beschreibe(gruppe);
}

TEST(FeldWerteIteratorWrapper, LogsAndThrowsPastTheLastEntry) {
    const FakeDaten daten;
    RecordingLogger logger;
    // The exception must not depend on a logger being there, so a null pointer is tried as well.
    for (ILogger* ziel : std::initializer_list<ILogger*>{&logger, nullptr}) {
        const FeldWerteIteratorWrapper eintraege(ziel, std::unique_ptr<IDatenIterator>(daten.createIterator()));
        EXPECT_THROW(eintraege.getAktuellesElement(), std::runtime_error);
    }
    EXPECT_TRUE(logger.contains("error: Es wird versucht das aktuelle Element fuer den FeldWerteIterator @"));
}

}  // namespace
}  // namespace olvernrules_48_0::test
