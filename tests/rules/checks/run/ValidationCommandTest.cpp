/*
 * Checks how a run is steered: whether the rules are called, what is logged at which level, and
 * what a partial validation covers. The rules of Probelauf only note their calls, so aufrufe shows
 * both whether they ran and which fields they were handed. The Teilpruefung tests pass a list of
 * relevant identifiers, in which an index or copy number of 0 stands for any.
 */
#include <gtest/gtest.h>

#include "rules/checks/run/ValidationCommand.h"
#include "tests/rules/checks/run/Probelauf.h"

namespace olvernrules_48_0::test {
namespace {

using Level = RecordingLogger::Level;

// Mode 0 stops after the formal check, 1 goes on to the rules unless a fault prevents it, and 2
// and -1 go on in spite of faults. testNummer is the special case: it is reported as a fault, yet
// its value is stored and the rules still run in mode 1.
TEST(ValidationCommand, TheModeDecidesWhetherRulesRun) {
    constexpr char gueltig[] = "86095742719";
    constexpr char testNummer[] = "02476291358";
    constexpr char falsch[] = "86095742710";
    constexpr char regelnLaufen[] = "info: Starte alleRegeln";
    const struct {
        int modus;
        const char* idNr;
        int fehler;
        std::string letzteZeile;
    } cases[] = {
        {0, gueltig, 0, "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
        {1, gueltig, 0, regelnLaufen},
        {1, testNummer, 1, regelnLaufen},
        {1, falsch, 1, "info: Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"},
        {2, falsch, 1, regelnLaufen},
        {-1, falsch, 1, regelnLaufen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Probelauf lauf;
        lauf.modus.formalePruefungModus = c.modus;
        lauf.daten.set("/Kopf/IdNr", {1, 1}, c.idNr);
        lauf.voll();
        EXPECT_EQ(lauf.ergebnis.getAnzahlFehler(), c.fehler);
        // Compares addresses, not texts. This works because the table entries point to the very
        // arrays declared above.
        EXPECT_EQ(lauf.speicher().hasWert(instanz("IdNr", {1, 1})), c.idNr != falsch);
        EXPECT_EQ(lauf.logger.lines.back(), c.letzteZeile);
        EXPECT_EQ(lauf.aufrufe, c.letzteZeile == regelnLaufen ? (Texte{"vorbereiten", "alleRegeln"}) : Texte{});
    }
}

TEST(ValidationCommand, WritesOnlyTheStartOfTheRulesWithoutAsking) {
    Probelauf lauf(Variante::Standard, Level::Off);
    lauf.daten.set("/Kopf/Name", {1, 1}, "");
    lauf.voll();
    lauf.teilweise({});
    // The line for the start of the rules appears even with the level Off. The partial run adds no
    // line of its own.
    EXPECT_EQ(lauf.logger.lines, Texte{"info: Starte alleRegeln"});
}

TEST(ValidationCommand, TracesItsStepsButNoValue) {
    Probelauf lauf(Variante::Standard, Level::Trace);
    lauf.daten.set("/Kopf/Name", {1, 1}, "Geheim");
    lauf.voll();
    // Only the beginnings are compared, since the lines go on with addresses and durations that
    // change from run to run.
    const Texte anfaenge{
        "debug: Starte die formale Pruefung",
        "trace: Neuer FeldWerteIteratorWrapper fuer iterator @0x",
        "trace: Aktuelles Element des FeldWerteIterators @0x",
        "trace: Field == /Kopf/Name[1,1]",
        "trace: FeldWerteIterator @0x",
        "trace: Die formale Pruefung benoetigt : ",
        "info: Starte alleRegeln",
        "trace: Die Validierung der neuen Schnittstelle benoetigt : ",
    };
    // Has to stop the test on a mismatch, because the loop below indexes the log lines by the
    // expected count.
    ASSERT_EQ(lauf.logger.lines.size(), anfaenge.size());
    for (std::size_t i = 0; i < anfaenge.size(); ++i)
        EXPECT_EQ(lauf.logger.lines[i].substr(0, anfaenge[i].size()), anfaenge[i]);
    EXPECT_FALSE(lauf.logger.contains("Geheim"));
}

// The empty Anzahl[1,1] is passed over because it is not relevant, but Name[1,2] is reported
// although it is not relevant either, as bounds are checked for all. Name[1,1] is valid and still
// not stored. The unknown /Fremd counts as the third fault and is not handed to the rules.
TEST(Teilpruefung, ChecksOnlyRelevantValuesButTheBoundsOfAll) {
    Probelauf lauf;
    lauf.daten.set("/Kopf/Anzahl", {1, 1}, "")
        .set("/Kopf/Anzahl", {1, 2}, "")
        .set("/Kopf/Name", {1, 1}, "Ab")
        .set("/Kopf/Name", {1, 2}, "Ab");
    lauf.teilweise({{"/Kopf/Anzahl", {1, 2}, ohneUsb}, {"/Fremd", {1}, ohneUsb}});
    EXPECT_EQ(lauf.befunde(),
              (Texte{"feldLeer /Kopf/Anzahl[1,2]", "zuGrosseZeile /Kopf/Name[1,2]", "feldUnbekannt /Fremd[0]"}));
    EXPECT_EQ(lauf.aufrufe, (Texte{"teilValidierung", "Anzahl[1,2]"}));
    EXPECT_FALSE(lauf.speicher().hasWert(instanz("Name", {1, 1})));
    EXPECT_TRUE(lauf.logger.contains("Ende der formalen Ueberpruefung fuer relevante Felder - 3 Fehler gefunden."));
}

// An empty list does not mean that nothing is checked: every value is. The rules object is still
// called, but with no field.
TEST(Teilpruefung, WithoutAKnownFieldChecksEveryValueAndRunsNoRule) {
    Probelauf lauf;
    lauf.daten.set("/Kopf/Name", {1, 1}, "");
    lauf.teilweise({});
    EXPECT_EQ(lauf.ergebnis.codes(), Texte{"feldLeer"});
    EXPECT_EQ(lauf.aufrufe, Texte{"teilValidierung"});
}

TEST(Teilpruefung, HandsTheRulesOnePatternPerField) {
    Probelauf lauf;
    lauf.teilweise({{"/Anlage/Einnahme", {2, 1}, 3}, {"/Anlage/Einnahme", {2, 4}, 4}, {"/Anlage/Quelle", {1, 1}, 4}});
    // Entries for one field are merged, and whatever differs becomes 0: [2,1] in copy 3 and [2,4]
    // in copy 4 give [2,0]@0. Quelle stands alone and keeps its indices; its copy 4 is the second
    // one named and so has the running number 2.
    EXPECT_EQ(lauf.aufrufe, (Texte{"teilValidierung", "Einnahme[2,0]@0", "Quelle[1,1]@2"}));
}

// The indices of the container are kept and those below it are filled with 0. Hence RateNr in
// group 2 is checked and the same fault in group 3 is left out, whether or not groups have values
// of their own.
TEST(Teilpruefung, AContainerStandsForAllFieldsBelowIt) {
    for (const Variante variante : {Variante::Standard, Variante::K58TR}) {
        Probelauf lauf(variante);
        lauf.daten.set("/Kopf/Posten/Rate/RateNr", {1, 2, 3, 1}, "").set("/Kopf/Posten/Rate/RateNr", {1, 3, 3, 1}, "");
        lauf.teilweise({{"/Kopf/Posten", {1, 2}, ohneUsb}});
        EXPECT_EQ(lauf.befunde(), Texte{"feldLeer /Kopf/Posten/Rate/RateNr[1,2,3,1]"});
        EXPECT_EQ(lauf.aufrufe, (Texte{"teilValidierung", "Art[1,2,0]", "Beleg[1,2,0]", "Betrag[1,2,0]",
                                       "Faellig[1,2,0]", "RateBetrag[1,2,0,0]", "RateNr[1,2,0,0]"}));
    }
}

TEST(Teilpruefung, AContainerWithAnIndexTooManyStillHasItsFieldsChecked) {
    Probelauf lauf(Variante::K58TR);
    lauf.daten.set("/Kopf/Posten/Betrag", {1, 2, 1}, "");
    lauf.teilweise({{"/Kopf/Posten", {1, 2, 0}, ohneUsb}});
    EXPECT_EQ(lauf.befunde(), Texte{"feldLeer /Kopf/Posten/Betrag[1,2,1]"});
}

TEST(Teilpruefung, RunsNoRuleWhenTheModeForbidsIt) {
    Probelauf lauf;
    lauf.modus.formalePruefungModus = pruefmodus::regelnWennFehlerfrei;
    lauf.daten.set("/Kopf/Name", {1, 1}, "");
    lauf.teilweise({{"/Kopf/Name", {1, 1}, ohneUsb}});
    // With a fault in this mode not even the entry point for partial validation is called.
    EXPECT_EQ(lauf.aufrufe, Texte{});
}

// Naming copy 2 alone restricts the run. Naming 1 and 2 does not, but it is still not the same as
// 0, which alone makes the number arbitrary.
TEST(Teilpruefung, KnowsWhetherItCoversEveryUsbNumber) {
    const struct {
        std::vector<int> nummern;
        bool eingeschraenkt;
        bool beliebig;
    } cases[] = {{{2}, true, false}, {{1, 2}, false, false}, {{0}, false, true}};
    for (const auto& c : cases) {
        Probelauf lauf;
        lauf.daten.set("/Beiblatt/Zuschlag", {1, 1}, "1.00", 2);
        std::vector<RtExternalIdentifier> relevante;
        for (const int usb : c.nummern) relevante.emplace_back("/Beiblatt", std::vector{1}, usb);
        lauf.teilweise(relevante);
        EXPECT_EQ(lauf.speicher().isUsbEingeschraenkt(), c.eingeschraenkt) << &c - cases;
        EXPECT_EQ(lauf.speicher().isUsbBeliebig("Zuschlag"), c.beliebig) << &c - cases;
    }
}

// The list names all six fields below Posten, but for differing groups: Art for any, the others
// for group 2. Only the indices of the two Rate fields vary between the calls.
TEST(Teilpruefung, InAK58TRKindAGroupIsWhollyRelevantOnlyWithAllItsMembers) {
    const auto ganzRelevant = [](const std::vector<int>& raten, const RtInternalIdentifier& gruppe) {
        Probelauf lauf(Variante::K58TR);
        lauf.teilweise({{"/Kopf/Posten/Art", {1, 0, 1}, ohneUsb},
                        {"/Kopf/Posten/Betrag", {1, 2, 1}, ohneUsb},
                        {"/Kopf/Posten/Faellig", {1, 2, 1}, ohneUsb},
                        {"/Kopf/Posten/Beleg", {1, 2, 0}, ohneUsb},
                        {"/Kopf/Posten/Rate/RateNr", raten, ohneUsb},
                        {"/Kopf/Posten/Rate/RateBetrag", raten, ohneUsb}});
        // Without the demand for completeness, one relevant member is enough, so this holds for
        // every group tried below.
        EXPECT_TRUE(isAuswertbar(gruppe, lauf.speicher(), false));
        return isAuswertbar(gruppe, lauf.speicher(), true);
    };
    EXPECT_TRUE(ganzRelevant({1, 2, 1, 1}, instanz("/Kopf/Posten/Rate", {1, 2, 1})));
    // Only Rate 1 is covered here, so Posten[1,2] is incomplete. With 0 in that place all of them
    // are, and the next check succeeds.
    EXPECT_FALSE(ganzRelevant({1, 2, 1, 1}, instanz("/Kopf/Posten", {1, 2})));
    EXPECT_TRUE(ganzRelevant({1, 2, 0, 1}, instanz("/Kopf/Posten", {1, 2})));
    // For group 3 nothing but Art and its 0 applies, which also keeps Kopf from being complete.
    EXPECT_FALSE(ganzRelevant({1, 2, 0, 1}, instanz("/Kopf/Posten", {1, 3})));
    EXPECT_FALSE(ganzRelevant({1, 2, 0, 1}, instanz("/Kopf", {1})));
}

}  // namespace
}  // namespace olvernrules_48_0::test
