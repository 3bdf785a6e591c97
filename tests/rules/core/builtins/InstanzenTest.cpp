/*
 * Checks how the controller finds the instance that a reference means and what it reports when
 * that instance is missing, faulty or outside a partial run. Data goes into a Regellauf first;
 * voll then runs a lambda over the whole of it, teil over the listed entries. Questions that
 * demand a value answer TRUE when there is nothing to object to and UNKNOWN when the value is
 * missing.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

using enum ValidType;

TEST(Instanzen, AreApplicableUnlessFaultyOrOutsideAPartialRun) {
    Regellauf lauf;
    lauf.zeilen("Anzahl", {"1", "", "x"}).zeilen("Name", {"Meier"});
    lauf.voll([](auto& ctl) {
        EXPECT_EQ(ctl.getStatus(instanz("Anzahl@-2@1@1"), false), Status::VORHANDEN);
        EXPECT_EQ(ctl.getStatus(instanz("Anzahl@-2@1@2"), false), Status::FEHLT);
        EXPECT_EQ(ctl.getStatus(instanz("Anzahl@-2@1@3"), false), Status::NICHT_ANWENDBAR);
        // An identifier stands for a single instance, so the range 1-2 is refused.
        EXPECT_THROW(ctl.makeIdentifier(kopf(), feld("Anzahl@-2@1@1-2")), std::invalid_argument);
    });
    // The last index 0 covers the rows of Anzahl, so row 2 is still judged as missing. Name is not
    // listed and becomes inapplicable although it has a value.
    lauf.teil({{"/Kopf/Anzahl", {1, 0}, -2}}, [](auto& ctl) {
        EXPECT_EQ(ctl.getStatus(instanz("Anzahl@-2@1@2"), false), Status::FEHLT);
        EXPECT_EQ(ctl.getStatus(instanz("Name@-2@1@1"), false), Status::NICHT_ANWENDBAR);
    });
}

TEST(Instanzen, OnlyAK58TRGroupAnswersForAFaultyFieldInIt) {
    for (const Variante variante : {Variante::K58TR, Variante::Standard}) {
        const bool k58tr = variante == Variante::K58TR;
        Regellauf(variante).posten("Betrag", {"1.00", "x"}).voll([&](auto& ctl) {
            // The second group holds nothing but the faulty "x".
            const Templates zweiter = felder({"/Kopf/Posten@-2@1@2"});
            EXPECT_EQ(ctl.getStatus(instanz("/Kopf/Posten@-2@1@1"), true), k58tr ? Status::VORHANDEN : Status::FEHLT);
            EXPECT_EQ(ctl.getStatus(instanz("/Kopf/Posten@-2@1@2"), false), Status::FEHLT);
            // For K58TR the faulty amount speaks for its group, so nothing is demanded. In the
            // other variant the group looks missing and the demand stays open.
            EXPECT_EQ(ctl.einerNichtLeer(kopf(), zweiter), k58tr ? TRUE : UNKNOWN);
            EXPECT_EQ(ctl.alleNichtLeer(kopf(), zweiter), k58tr ? TRUE : UNKNOWN);
            // The first amount is present, so the answer hinges on the second group alone.
            EXPECT_EQ(ctl.alleOderKeiner(kopf(), felder({"Betrag@-2@1@1@1", "/Kopf/Posten@-2@1@2"})),
                      k58tr ? TRUE : UNKNOWN);
        });
    }
}

TEST(Instanzen, AK58TRGroupIsDemandedOnlyWhenAPartialRunCoversAllOfIt) {
    const auto pflicht = [](ValidType erwartet) {
        return [=](auto& ctl) { EXPECT_EQ(ctl.einerNichtLeer(kopf(), felder({"/Kopf/Posten@-2@1@2"})), erwartet); };
    };
    // No data is set in either run. An entry for the group itself lets the empty group be
    // demanded; an entry for just one field in it does not.
    Regellauf(Variante::K58TR).teil({{"/Kopf/Posten", {1, 2}, -2}}, pflicht(UNKNOWN));
    Regellauf(Variante::K58TR).teil({{"/Kopf/Posten/Betrag", {1, 2, 1}, -2}}, pflicht(TRUE));
}

TEST(Instanzen, AKeySelectsItsRow) {
    Regellauf lauf;
    // Both calls fill the same two groups, so Art names the row in which the amount is looked up.
    lauf.posten("Art", {"Zins", "Miete"}).posten("Betrag", {"1.00", "2.00"}).zeilen("Name", {"Miete"});
    lauf.set("RateNr", {1, 2, 3, 1}, "007").set("RateBetrag", {1, 2, 3, 1}, "0.50");
    lauf.voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.getZahl(kopf(), feld("Betrag@-2@1@-4@1#\"Zins\""))), "1");
        // The key is read from another field: Name holds "Miete", which stands in group 2. The
        // next check takes the same key from the iteration state.
        EXPECT_EQ(zeige(ctl.getZahl(kopf(), feld("Betrag@-2@1@-4@1#Name@-2@1@1"))), "2");
        EXPECT_EQ(zeige(ctl.getZahl(IterationState({-2, 1, -6, 1}, "Miete"), feld("Betrag@-2@1@-6@1"))), "2");
        // The key "7" finds the row with "007", so here the comparison goes by number, not by
        // spelling.
        EXPECT_EQ(zeige(ctl.getZahl(kopf(), feld("RateBetrag@-2@1@2@-4@1#\"7\""))), "1/2");
        EXPECT_EQ(zeige(ctl.getZahl(kopf(), feld("Betrag@-2@1@-4@1#\"Lohn\""))), "0 undefiniert keinWert");
        // Group 1 has no rates at all, which reads as empty; a key missing among existing rows, as
        // in the check before, reads as undefined.
        EXPECT_EQ(zeige(ctl.getZahl(kopf(), feld("RateBetrag@-2@1@1@-4@1#\"7\""))), "0 G K keinWert");
    });
}

TEST(Instanzen, AKeyThatMayHideInAFaultyIndexFieldIsNotMissed) {
    Regellauf().posten("Art", {"Zins", "Mite"}).posten("Betrag", {"1.00", "2.00"}).voll([](auto& ctl) {
        EXPECT_EQ(ctl.getStatus(instanz("Betrag@-2@1@-4@1#\"Zins\""), false), Status::VORHANDEN);
        // No row shows "Miete", but the faulty "Mite" might have been meant as it. The status is
        // therefore inapplicable and not missing, while "Zins" is still found in its own row.
        EXPECT_EQ(ctl.getStatus(instanz("Betrag@-2@1@-4@1#\"Miete\""), false), Status::NICHT_ANWENDBAR);
    });
}

TEST(Instanzen, TheOnlyRowOfAGroupGetsTheDefaultKey) {
    const auto lohn = [](const char* erwartet) {
        return [=](auto& ctl) { EXPECT_EQ(zeige(ctl.getString(kopf(), feld("Betrag@-2@1@-4@1#\"Lohn\""))), erwartet); };
    };
    // Row 2 is the only one with data and has no Art, yet it is found under "Lohn".
    Regellauf().posten("Betrag", {"", "2.00"}).voll(lohn("'2.00'"));
    Regellauf().posten("Betrag", {"1.00", "2.00"}).voll(lohn("'' undefiniert"));  // no row has the key
    // The same data in a partial run limited to row 2 does not earn that row the key.
    Regellauf().posten("Betrag", {"", "2.00"}).teil({{"/Kopf/Posten/Betrag", {1, 2, 1}, -2}}, lohn("'' undefiniert"));
}

TEST(Instanzen, AFormIsMissingUnlessItHasAValueInThatRowAndUsb) {
    // A 0 for row or USB number leaves that side open. The data has row 1 under USB 1 and row 3
    // under USB 2, so row 3 with USB 2 exists, while row 3 with USB 1 is missing although both
    // numbers occur.
    const struct {
        const char* formular;
        int zeile;
        int usb;
        ValidType fehlt;
    } cases[] = {
        {"Kopf", 0, 0, TRUE},    {"Anlage", 0, 0, FALSE}, {"Anlage", 0, 2, FALSE},
        {"Anlage", 0, 3, TRUE},  {"Anlage", 3, 0, FALSE}, {"Anlage", 2, 0, TRUE},
        {"Anlage", 3, 2, FALSE}, {"Anlage", 3, 1, TRUE},  {"Anlage", 1, 3, TRUE},
    };
    Regellauf lauf;
    lauf.set("Quelle", {1, 1}, "Bank", 1).set("Quelle", {3, 1}, "Post", 2);
    lauf.voll([&](auto& ctl) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.formular << " " << c.zeile << " " << c.usb);
            EXPECT_EQ(ctl.instanzFehlt(c.formular, c.zeile, c.usb), c.fehlt);
            EXPECT_EQ(ctl.instanzVorhanden(c.formular, c.zeile, c.usb, {}), c.fehlt == TRUE ? UNKNOWN : TRUE);
        }
    });
    // Row 2 has no value, but the partial run makes no demand, even with the form itself listed.
    lauf.teil({{"/Anlage", {0}, 0}}, [](auto& ctl) { EXPECT_EQ(ctl.instanzVorhanden("Anlage", 2, 1, {}), TRUE); });
}

TEST(Instanzen, AFormCanBeDemandedByItsKey) {
    Regellauf(Variante::MitKonten).set("KontoLand", {7, 1}, "CH").voll([](auto& ctl) {
        EXPECT_EQ(ctl.instanzVorhanden("Konto", -4, -2, feld("/Konto@-2@-4#\"CH\"")), TRUE);
        EXPECT_EQ(ctl.instanzVorhanden("Konto", -4, -2, feld("/Konto@-2@-4#\"FR\"")), UNKNOWN);
        // The -6 is resolved through the key in the iteration state, "CH", to row 7. Without a
        // key, as in the next check, -4 comes back unchanged.
        EXPECT_EQ(ctl.loeseZeileAuf("Konto", -6, IterationState({-2, -6}, "CH"), {}), 7);
        EXPECT_EQ(ctl.loeseZeileAuf("Konto", -4, kopf(), {}), -4);
    });
}

TEST(Instanzen, RulesStopWhenAUsbIndexFieldIsMissing) {
    Regellauf lauf(Variante::MitUsbIndexFeld);
    lauf.logger = RecordingLogger();
    lauf.set("AnlageNr", {1, 1}, "5", 1).set("Quelle", {1, 1}, "Bank", 1);
    lauf.voll([](auto& ctl) { EXPECT_TRUE(ctl.pruefeUsbIndexFelder()); });
    // The added value brings USB number 2 into play, for which no AnlageNr is set; this alone
    // turns the answer from true to false.
    lauf.set("Quelle", {1, 1}, "Post", 2);
    lauf.voll([](auto& ctl) { EXPECT_FALSE(ctl.pruefeUsbIndexFelder()); });
    EXPECT_TRUE(
        lauf.logger.contains("Regel </Kopf/R1> wird nicht ausgewertet. Regel wird nicht ausgewertet, da nicht alle USB "
                             "Index Felder korrekt angegeben sind."));
}

}  // namespace
}  // namespace olvernrules_48_0::test
