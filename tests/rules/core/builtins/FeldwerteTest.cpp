/*
 * Reads field values through the controller inside a run that Regellauf sets up from plain texts.
 * The lambdas receive the controller and compare rendered results, so a test shows both the value
 * and the flags that tell empty from faulty. Partial dates, date ranges and the dates of the run
 * itself follow.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

TEST(Feldwerte, TellAValueFromAnAbsentAndAFaultyOne) {
    // Rows 1 to 3 hold a good, an empty and a faulty text. Both bad rows yield 0 as a number, so
    // callers can tell them apart by the flags alone.
    const struct {
        const char* zeile;
        const char* text;
        const char* zahl;
        const char* datum;
    } cases[] = {
        {"1", "'-12'", "-12", "2022-05-03"},
        {"2", "'' leer", "0 G K keinWert", "- leer"},
        {"3", "'' undefiniert", "0 undefiniert keinWert", "- undefiniert"},
    };
    Regellauf().zeilen("Anzahl", {"-12", "", "x"}).zeilen("Tag", {"03.05.2022", "", "x"}).voll([&](auto& ctl) {
        for (const auto& c : cases) {
            const std::string zeile = std::string("@-2@1@") + c.zeile;
            EXPECT_EQ(zeige(ctl.getString(feld("Anzahl" + zeile), kopf())), c.text);
            EXPECT_EQ(zeige(ctl.getZahl(kopf(), feld("Anzahl" + zeile))), c.zahl);
            EXPECT_EQ(zeige(ctl.getDatum(kopf(), feld("Tag" + zeile))), c.datum);
            EXPECT_EQ(zeige(ctl.getDatum(instanz("Tag" + zeile), true, "dd.MM.yyyy")), c.datum);
        }
        EXPECT_EQ(zeige(ctl.getZahl(instanz("Quote@-2@1@1"))), "0 G keinWert");
        // The field holds -12, a good number but no date: the result has neither value nor flag,
        // unlike the faulty "x" in a date field.
        EXPECT_EQ(zeige(ctl.getDatum(instanz("Anzahl@-2@1@1"))), "-");
    });
}

TEST(Feldwerte, CompleteAPartialDate) {
    // Zero parts are filled to the start or the end of the period: 00.02.2021 becomes February 1
    // or 28. A zero year cannot be filled and gives an undefined date. Impossible dates give none,
    // and neither does the year 1399, although that day exists.
    const struct {
        const char* wert;
        const char* anfang;
        const char* ende;
    } cases[] = {
        {"00.02.2021", "2021-02-01", "2021-02-28"},
        {"00.00.2021", "2021-01-01", "2021-12-31"},
        {"12.03.0000", "- undefiniert", "- undefiniert"},
        {"31.04.2021", "-", "-"},
        {"00.13.2021", "-", "-"},
        {"01.01.1399", "-", "-"},
        {"gestern", "-", "-"},
    };
    for (const auto& c : cases) {
        Regellauf().zeilen("Name", {c.wert}).voll([&](auto& ctl) {
            EXPECT_EQ(zeige(ctl.getDatum(instanz("Name@-2@1@1"), true, "dd.MM.yyyy")), c.anfang) << c.wert;
            EXPECT_EQ(zeige(ctl.getDatum(instanz("Name@-2@1@1"), false, "dd.MM.yyyy")), c.ende) << c.wert;
        });
    }
    Regellauf().zeilen("Geburtstag", {"00.05.2021"}).voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.getDatum(instanz("Geburtstag@-2@1@1"))), "2021-05-01");
    });
}

TEST(Feldwerte, SplitADateRange) {
    Regellauf().zeilen("Zeitraum", {"01.02.2022-15.03.2022"}).zeilen("Tag", {"03.05.2022"}).voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.getDatumVon(instanz("Zeitraum@-2@1@1"))), "2022-02-01");
        EXPECT_EQ(zeige(ctl.getDatumBis(instanz("Zeitraum@-2@1@1"))), "2022-03-15");
        // Row 2 has no range and reads as empty, whereas the single date in the next check is no
        // range and yields a result without flags.
        EXPECT_EQ(zeige(ctl.getDatumBis(instanz("Zeitraum@-2@1@2"))), "- leer");
        EXPECT_EQ(zeige(ctl.getDatumVon(instanz("Tag@-2@1@1"))), "-");
    });
}

TEST(Feldwerte, KnowTheDatesOfTheRunAndItsDataKind) {
    Regellauf lauf;
    // Fixing the reference time makes today and now independent of the clock.
    lauf.modus.referenzZeitpunkt = datum("2024-02-29 23:59:58").getZeitpunkt();
    lauf.voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.getHeute()), "2024-02-29");
        EXPECT_EQ(zeige(ctl.getJetzt()), "2024-02-29 23:59:58");
        EXPECT_EQ(zeige(ctl.getDatenartDatum()), "2022-01-01");
        // The text names no year; the result lies in 2022 like the date of the data kind, not in
        // the 2024 of the run.
        EXPECT_EQ(zeige(ctl.datumAusText("24.12.", "dd.MM.")), "2022-12-24");
        // Unlike field values, a text with a zero day is not completed here.
        for (const char* keinDatum : {"", "30.02.2022", "00.02.2022", "morgen"}) {
            EXPECT_EQ(zeige(ctl.datumAusText(keinDatum, "dd.MM.yyyy")), "-") << keinDatum;
        }
    });
}

}  // namespace
}  // namespace olvernrules_48_0::test
