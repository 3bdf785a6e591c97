/*
 * Checks the generated validators of four small data kinds: their names, mandatory fields, field
 * formats and messages. Each test puts values into a Lauf and runs a validator over all of its
 * data or over chosen fields, then compares the findings. The validators are shared by the tests,
 * while data, mode and logger belong to each Lauf, so no run sees the values of another.
 */
#include <gtest/gtest.h>

#include "generated/SpezRechtFreischaltung/SpezRechtFreischaltung.h"
#include "generated/SpezRechtListe/SpezRechtListe.h"
#include "generated/SpezRechtStorno/SpezRechtStorno.h"
#include "generated/SpezRechtTeilnahme/SpezRechtTeilnahme.h"
#include "tests/generated/Lauf.h"

namespace olvernrules_48_0::test {
namespace {

// Constant and without data of their own from the tests, so one object of each kind serves every
// Lauf.
const ulvo_spezrechtfreischaltung_1::XQValidator_ulvo_spezrechtfreischaltung_1 freischaltung;
const ulvo_spezrechtliste_3::XQValidator_ulvo_spezrechtliste_3 liste;
const ulvo_spezrechtstorno_3::XQValidator_ulvo_spezrechtstorno_3 storno;
const ulvo_spezrechtteilnahme_1::XQValidator_ulvo_spezrechtteilnahme_1 teilnahme;

// Builds the finding expected for an empty mandatory field. The path gets the index [1,1], and in
// the text it stands between dollar signs, as in "$/SpezRechtStorno/AntragsID[1,1]$: Das Feld muss
// angegeben sein."
Befund fehlt(const std::string& regel, const std::string& code, const std::string& pfad) {
    return {regel, code, pfad + "[1,1]", "$" + pfad + "[1,1]$: Das Feld muss angegeben sein."};
}

TEST(KleineDatenarten, CarryTheirNamesAndVersions) {
    EXPECT_EQ(freischaltung.getMeta()->getName(), "ulvo_SpezRechtFreischaltung_1_48.0.0");
    EXPECT_EQ(liste.getMeta()->getName(), "ulvo_SpezRechtListe_3_48.0.0");
    EXPECT_EQ(storno.getMeta()->getName(), "ulvo_SpezRechtStorno_3_48.0.0");
    EXPECT_EQ(teilnahme.getMeta()->getName(), "ulvo_SpezRechtTeilnahme_1_48.0.0");
}

TEST(KleineDatenarten, DemandTheirMandatoryFields) {
    const Befund antragsId =
        fehlt("/SpezRechtFreischaltung/KVT_Freischaltung_001", "KVT3001", "/SpezRechtFreischaltung/AntragsID");
    const Befund code =
        fehlt("/SpezRechtFreischaltung/KVT_Freischaltung_002", "KVT3002", "/SpezRechtFreischaltung/Freischaltcode");
    const Befund stornoId = fehlt("/SpezRechtStorno/KVT_Storno_001", "KVT4001", "/SpezRechtStorno/AntragsID");
    const Befund recht = fehlt("/SpezRechtTeilnahme/KVT_Antrag_003", "KVT1003", "/SpezRechtTeilnahme/Recht");

    // Findings are compared as a list, so their order counts too: AntragsID comes before
    // Freischaltcode.
    EXPECT_EQ(Lauf(freischaltung).voll().befunde, (Befunde{antragsId, code}));
    EXPECT_EQ(Lauf(storno).voll().befunde, Befunde{stornoId});
    EXPECT_EQ(Lauf(teilnahme).voll().befunde, Befunde{recht});
    // This kind has no mandatory field, so even empty data passes.
    EXPECT_EQ(Lauf(liste).voll().befunde, Befunde{});

    const struct {
        const IXQValidator& validator;
        const char* pfad;
        Befunde befunde;
    } cases[] = {
        {freischaltung, "/SpezRechtFreischaltung/AntragsID", {antragsId}},
        {freischaltung, "/SpezRechtFreischaltung/Freischaltcode", {code}},
        {storno, "/SpezRechtStorno/AntragsID", {stornoId}},
        {teilnahme, "/SpezRechtTeilnahme/Recht", {recht}},
        {teilnahme, "/SpezRechtTeilnahme/DatenabruferMail", {}},
        {liste, "/SpezRechtListe/Suchkriterien/DateninhaberIdNr", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lauf(c.validator).teil({alleZeilen(c.pfad)}).befunde, c.befunde) << c.pfad;
}

TEST(KleineDatenarten, CheckEveryFieldByItsFormat) {
    const std::string suche = "/SpezRechtListe/Suchkriterien/";
    const auto text = [](std::size_t laenge) { return std::string(laenge, 'x'); };
    // Many pairs sit on either side of a limit, such as 32 and 33 characters, or an IdNr of 11
    // digits and one of 10.
    const struct {
        const IXQValidator& validator;
        std::string pfad, gueltig, ungueltig;
    } cases[] = {
        {freischaltung, "/SpezRechtFreischaltung/AntragsID", text(32), text(33)},
        {freischaltung, "/SpezRechtFreischaltung/Freischaltcode", text(14), text(15)},
        {storno, "/SpezRechtStorno/AntragsID", text(32), text(33)},
        {teilnahme, "/SpezRechtTeilnahme/Recht", "AbrufEBelege", "Abruf"},
        {teilnahme, "/SpezRechtTeilnahme/DateninhaberOrdnungsbegriff", text(30), text(31)},
        {teilnahme, "/SpezRechtTeilnahme/DatenabruferMail", "a@b.de", "a.b.de"},
        {liste, suche + "DateninhaberIdNr", "86095742719", "8609574271"},
        {liste, suche + "AntragsStatus", "widerrufen", "Offen"},
        {liste, suche + "DateninhaberOrdnungsbegriff", text(30), text(31)},
        {liste, suche + "AntragsDatum/Von", "2022-06-15T23:59:59", "2022-06-15"},
        {liste, suche + "AntragsDatum/Von", "2022-06-15T24:00:00.00Z", "2022-06-15T24:00:01"},
        {liste, suche + "AntragsDatum/Bis", "-12022-12-31T00:00:00.5+14:00", "2022-12-31T00:00:00+14:01"},
    };
    for (const auto& c : cases) {
        // Two runs keep the valid value out of the data that must fail.
        Lauf gut(c.validator), schlecht(c.validator);
        gut.daten.set(c.pfad, {1, 1}, c.gueltig);
        schlecht.daten.set(c.pfad, {1, 1}, c.ungueltig);
        // A full check would add findings for mandatory fields left empty, so only the field in
        // question is checked.
        EXPECT_EQ(gut.teil({alleZeilen(c.pfad)}).befunde, Befunde{});
        const Befunde befunde = schlecht.teil({alleZeilen(c.pfad)}).befunde;
        // The next line reads the first finding, so the test has to stop here if there is none.
        ASSERT_EQ(befunde.size(), 1U) << c.pfad << " " << c.ungueltig;
        EXPECT_EQ(befunde[0].regel, "formalePruefung");
    }
}

TEST(SpezRechtFreischaltung, AcceptsACompleteRequestAndNeverLogsItsCode) {
    // The first code has 11 characters and passes, the second has 19 where 14 are allowed, and the
    // third fails with its leading blank. Refused values matter here because a message about them
    // could quote the code. All three contain GEHEIM, so one search covers them.
    for (const std::string code : {"GEHEIM-1234", "GEHEIM-1234-ZU-LANG", " GEHEIM"}) {
        Lauf lauf(freischaltung);
        lauf.daten.set("/SpezRechtFreischaltung/AntragsID", {1, 1}, "a1")
            .set("/SpezRechtFreischaltung/Freischaltcode", {1, 1}, code);
        EXPECT_EQ(lauf.voll().befunde.size(), code == "GEHEIM-1234" ? 0U : 1U);
        EXPECT_FALSE(lauf.logger.contains("GEHEIM"));
    }
}

TEST(SpezRechtListe, ReportsFormalFaultsWithItsOwnTextsUpToTheLastRow) {
    Lauf lauf(liste);
    // Row 99999 is the last one allowed. The same valid IdNr stands there and in row 100000, so
    // the third finding can come only from the row number.
    lauf.daten.set("/SpezRechtListe/Suchkriterien/AntragsDatum/Von", {1, 1}, "heute")
        .set("/SpezRechtListe/Suchkriterien/AntragsStatus", {1, 99999}, "neu")
        .set("/SpezRechtListe/Suchkriterien/DateninhaberIdNr", {1, 99999}, "86095742719")
        .set("/SpezRechtListe/Suchkriterien/DateninhaberIdNr", {1, 100000}, "86095742719");
    const RecordingErgebnis ergebnis = lauf.voll();

    // The texts are read by index below, so the number and order of findings must be settled
    // first.
    ASSERT_EQ(ergebnis.codes(), (Codes{"stringFalschesMuster", "stringFalschesMuster", "zuGrosseZeile"}));
    EXPECT_EQ(ergebnis.befunde[0].text,
              "Das Feld '$/SpezRechtListe/Suchkriterien/AntragsDatum/Von[1,1]$' enthält einen ungültigen Wert.");
    EXPECT_EQ(ergebnis.befunde[1].text,
              "Bitte wählen Sie im Feld '$/SpezRechtListe/Suchkriterien/AntragsStatus[1,99999]$' einen zulässigen Wert "
              "aus. Es sind die Werte "
              R"("abgelaufen", "abgelehnt", "genehmigt", "ignoriert", "offen", "veraltet" und "widerrufen" erlaubt.)");
}

}  // namespace
}  // namespace olvernrules_48_0::test
