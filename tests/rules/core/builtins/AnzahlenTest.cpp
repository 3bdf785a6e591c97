/*
 * Counts filled instances, equal values, groups, rows and USB numbers during a rule run, and reads
 * positions from references. Callbacks get the controller of a full or partial run and compare
 * texts in which G and K mark a count that could still grow or shrink. The restricted partial runs
 * give undefiniert, as a count over part of the data would mislead.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

// The highest row number has no G once row 3, the end of the range, is filled, even if row 1 is
// empty. The number 7.0 matches the same rows as the text 7. An unreadable x makes the text count
// undefined too.
TEST(Anzahlen, MayGrowWhileTheRangeHasRoom) {
    const struct {
        std::vector<std::string> werte;
        std::vector<std::string> nichtLeerTextZahlLfdNr;
    } cases[] = {
        {{"7", "8", "7"}, {"3", "2", "2", "3"}},
        {{"", "8", "7"}, {"2 G", "1 G", "1 G", "3"}},
        {{"7", "8"}, {"2 G", "1 G", "1 G", "2 G"}},
        {{}, {"0 G", "0 G", "0 G", "0 G"}},
        {{"7", "x", "7"}, std::vector<std::string>(4, "0 undefiniert")},
    };
    for (const auto& c : cases) {
        Regellauf().zeilen("Anzahl", c.werte).voll([&](auto& ctl) {
            const Templates t = felder({"Anzahl@-2@1@1-3"});
            EXPECT_EQ((std::vector{zeige(ctl.anzahlNichtLeer(kopf(), t)), zeige(ctl.anzahlGleicherText("7", kopf(), t)),
                                   zeige(ctl.anzahlGleicheZahl(zahl("7.0"), kopf(), t)),
                                   zeige(ctl.hoechsteLfdNr(kopf(), t))}),
                      c.nichtLeerTextZahlLfdNr);
            EXPECT_EQ(zeige(ctl.anzahlNichtLeer(kopf(), {})), "0");
        });
    }
}

// The filter hides the 8 in row 2. A count of 0 cannot shrink, so it carries G alone.
TEST(Anzahlen, MayShrinkOnceAFilteredInstanceCounts) {
    Regellauf().zeilen("Anzahl", {"7", "8", "7"}).voll([](auto& ctl) {
        const Templates t{feld("Anzahl@-2@1@1-3", nurUngerade())};
        EXPECT_EQ(zeige(ctl.anzahlNichtLeer(kopf(), t)), "2 G K");
        EXPECT_EQ(zeige(ctl.anzahlGleicherText("7", kopf(), t)), "2 G K");
        EXPECT_EQ(zeige(ctl.anzahlGleicherText("8", kopf(), t)), "0 G");
    });
}

// Group 1 has an amount and B1, group 2 just a second Beleg, group 4 an amount: three groups from
// four filled fields. The group's range decides, so 1-2 gives a final 2 although the content
// references reach to 5.
TEST(Anzahlen, CountAGroupOnceHoweverManyOfItsFieldsAreFilled) {
    const auto erwarte = [](const char* gruppe, const char* anzahl) {
        return [=](auto& ctl) {
            const Templates inhalt = felder({"Betrag@-2@1@1-5@1", "Beleg@-2@1@1-5@1-2"});
            EXPECT_EQ(zeige(ctl.anzahlGefuellterGruppen(kopf(), {{feld(gruppe), inhalt}})), anzahl) << gruppe;
        };
    };
    Regellauf lauf;
    lauf.posten("Betrag", {"1.00", "", "", "4.00"}).posten("Beleg", {"B1"}).set("Beleg", {1, 2, 2}, "B2");
    lauf.voll(erwarte("/Kopf/Posten@-2@1@1-2", "2"));
    lauf.voll(erwarte("/Kopf/Posten@-2@1@1-5", "3 G"));
    lauf.teil({{"/Kopf/Posten/Betrag", {1, 0, 1}, -2}}, erwarte("/Kopf/Posten@-2@1@1-5", "0 undefiniert"));
    // Group 3 was empty so far; one unreadable amount in it makes the whole count undefined.
    lauf.set("Betrag", {1, 3, 1}, "x").voll(erwarte("/Kopf/Posten@-2@1@1-5", "0 undefiniert"));
}

// Values lie under the USB numbers 2 and 4 and in rows 1 and 3, two of each. getMaxUsb gives 2
// although 4 is in use, so it must not be read as the highest number.
TEST(Anzahlen, CountUsbNumbersAndRowsInAFullRunOnly) {
    Regellauf lauf;
    lauf.set("Quelle", {1, 1}, "Bank", 2).set("Quelle", {3, 1}, "Bank", 2);
    lauf.set("Einnahme", {1, 1}, "1.00", 2).set("Einnahme", {1, 3}, "1.00", 4);
    const Templates quellen = felder({"Quelle@1-4@1-3@1"});
    lauf.voll([&](auto& ctl) {
        EXPECT_EQ(zeige(ctl.anzahlNichtLeer(kopf(), quellen)), "2 G");
        EXPECT_EQ(zeige(ctl.getAnzahlUsb()), "2 G");
        EXPECT_EQ(ctl.getMaxUsb(), 2);
        EXPECT_EQ(ctl.getMaxLfdNummer(), 3);
        EXPECT_EQ(zeige(ctl.getAnzahlZeilen("Anlage", 1)), "2 G");
    });
    lauf.teil({{"/Anlage/Quelle", {0, 1}, 2}}, [&](auto& ctl) {
        for (const auto& anzahl :
             {ctl.anzahlNichtLeer(kopf(), quellen), ctl.anzahlGleicherText("Bank", kopf(), quellen), ctl.getAnzahlUsb(),
              ctl.getAnzahlZeilen("Anlage", 1)}) {
            EXPECT_EQ(zeige(anzahl), "0 undefiniert");
        }
    });
    // Limiting the row alone, with the USB number left open, is enough to lose the count.
    lauf.teil({{"/Anlage/Quelle", {1, 1}, 0}},
              [&](auto& ctl) { EXPECT_EQ(zeige(ctl.anzahlNichtLeer(kopf(), quellen)), "0 undefiniert"); });
}

// In KontoLand@-2@7@1 the first index is 7 and the last is 1. With -4 the row is found by the
// value after '#': CH leads to 7, and FR, which no row holds, to undefiniert.
TEST(Anzahlen, TellThePositionOfAnInstance) {
    Regellauf(Variante::MitKonten).set("KontoLand", {7, 1}, "CH").voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.getErsterIndex(kopf(), feld("KontoLand@-2@7@1"))), "7");
        EXPECT_EQ(zeige(ctl.getErsterIndex(kopf(), feld("KontoLand@-2@-4@1#\"CH\""))), "7");
        EXPECT_EQ(zeige(ctl.getErsterIndex(kopf(), feld("Laufzeit@-2@7@3"))), "0 undefiniert");
        EXPECT_EQ(zeige(ctl.getLetzterIndex(kopf(), feld("Laufzeit@-2@7@3"))), "3");
        EXPECT_EQ(zeige(ctl.getLetzterIndex(kopf(), feld("/Konto@-2@-4#\"CH\""))), "7");
        EXPECT_EQ(zeige(ctl.getLetzterIndex(kopf(), feld("/Konto@-2@-4#\"FR\""))), "0 undefiniert");
    });
}

}  // namespace
}  // namespace olvernrules_48_0::test
