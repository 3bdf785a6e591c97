/*
 * Checks the questions that hold several field instances against a set, against other fields or
 * against one another. FALSE is a firm objection, UNKNOWN one that is still open because of a
 * missing value or a filter, and TRUE means nothing to object to. The tables first fix the answers
 * for plain ranges; the later tests add filters, partial runs, repeated values and overlapping
 * dates.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

using enum ValidType;

TEST(Mengen, HoldAllInstancesAgainstConstants) {
    // An empty row may still receive a fitting value, so {"3", ""} leaves "einer" open, but the 3
    // already breaks "alle". A faulty row silences the demand for a hit, yet does not excuse the 3
    // beside it.
    const struct {
        std::vector<std::string> werte;
        ValidType einer;
        ValidType keiner;
        ValidType alle;
    } cases[] = {
        {{"1", "2"}, TRUE, FALSE, TRUE},   {{"3", "2"}, TRUE, FALSE, FALSE}, {{"3", "4"}, FALSE, TRUE, FALSE},
        {{"3", ""}, UNKNOWN, TRUE, FALSE}, {{"3", "x"}, TRUE, TRUE, FALSE},  {{"", ""}, UNKNOWN, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        Regellauf().zeilen("Anzahl", c.werte).voll([&](auto& ctl) {
            SCOPED_TRACE(testing::PrintToString(c.werte));
            const Templates anzahl = felder({"Anzahl@-2@1@1-2"});
            // The constant "2.0" matches the field text "2", as the comparison is made between
            // numbers.
            EXPECT_EQ(ctl.einerInMenge(kopf(), anzahl, {"1", "2.0"}), c.einer);
            EXPECT_EQ(ctl.keinerInMenge(kopf(), anzahl, {"1", "2.0"}), c.keiner);
            EXPECT_EQ(ctl.alleInMenge(kopf(), anzahl, {"1", "2.0"}), c.alle);
        });
    }
    // With no fields at all there can be no hit, and this is a firm objection, not an open one.
    Regellauf().voll([](auto& ctl) { EXPECT_EQ(ctl.einerInMenge(kopf(), {}, {"1"}), FALSE); });
}

TEST(Mengen, HoldAllInstancesAgainstOtherFields) {
    const struct {
        std::vector<std::string> betraege;
        ValidType einer;
        ValidType keiner;
        ValidType alle;
    } cases[] = {
        {{"1.00", "2.00", "3.00"}, TRUE, FALSE, TRUE},  {{"1.00", "5.00", "6.00"}, TRUE, FALSE, FALSE},
        {{"4.00", "5.00", "6.00"}, FALSE, TRUE, FALSE}, {{"4.00", "", "6.00"}, UNKNOWN, TRUE, UNKNOWN},
        {{"4.00", "5.00"}, UNKNOWN, TRUE, UNKNOWN},  // the range is cut
        {{"4.00", "x", "6.00"}, TRUE, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        Regellauf().zeilen("Anzahl", {"1", "2"}).posten("Betrag", c.betraege).voll([&](auto& ctl) {
            SCOPED_TRACE(testing::PrintToString(c.betraege));
            const Templates anzahl = felder({"Anzahl@-2@1@1-2"});
            // The range asks for three rows even when two are filled; the third then counts like
            // an empty one, so a missing hit stays open.
            const Templates betraege = felder({"Betrag@-2@1@1-3@1"});
            EXPECT_EQ(ctl.einerInFeldwerten(kopf(), anzahl, betraege), c.einer);
            EXPECT_EQ(ctl.keinerInFeldwerten(kopf(), anzahl, betraege), c.keiner);
            EXPECT_EQ(ctl.alleInFeldwerten(kopf(), anzahl, betraege), c.alle);
        });
    }
}

TEST(Mengen, AFilterOnEitherSideMakesAnObjectionUncertain) {
    Regellauf().zeilen("Anzahl", {"1", "2", "1"}).voll([](auto& ctl) {
        // The filter drops the 2 and leaves 1 and 1. Looking for a 2 then fails, but the answer is
        // UNKNOWN where an unfiltered range without a hit gives FALSE.
        const Templates gefiltert{feld("Anzahl@-2@1@1-3", nurUngerade())};
        EXPECT_EQ(ctl.einerInMenge(kopf(), gefiltert, {"2"}), UNKNOWN);
        EXPECT_EQ(ctl.keinerInMenge(kopf(), gefiltert, {"1"}), UNKNOWN);
        EXPECT_EQ(ctl.alleInMenge(kopf(), gefiltert, {"2"}), UNKNOWN);
        EXPECT_EQ(ctl.keinerInFeldwerten(kopf(), felder({"Anzahl@-2@1@1"}), gefiltert), UNKNOWN);
        EXPECT_EQ(ctl.alleInFeldwerten(kopf(), felder({"Anzahl@-2@1@2"}), gefiltert), UNKNOWN);
        // The two values left are equal, yet the repetition is not a firm objection either.
        EXPECT_EQ(ctl.werteEindeutig(kopf(), gefiltert), UNKNOWN);
    });
}

TEST(Mengen, APartialRunDemandsNoValueAmongUsbNumbersThatItHides) {
    const auto erwarte = [](ValidType erwartet) {
        return [=](auto& ctl) { EXPECT_EQ(ctl.einerInMenge(kopf(), felder({"Quelle@1-2@1@1"}), {"Amt"}), erwartet); };
    };
    Regellauf lauf;
    lauf.set("Quelle", {1, 1}, "Bank", 1).set("Quelle", {1, 1}, "Post", 2);
    // "Amt" occurs under neither USB number. An entry with USB number 0 lets the run object;
    // separate entries for 1 and 2 do not, although together they name the whole range.
    lauf.teil({{"/Anlage/Quelle", {1, 1}, 0}}, erwarte(FALSE));
    lauf.teil({{"/Anlage/Quelle", {1, 1}, 1}, {"/Anlage/Quelle", {1, 1}, 2}}, erwarte(TRUE));
}

TEST(Mengen, TheFirstFieldDecidesWhetherValuesRepeatAsNumbers) {
    Regellauf().zeilen("Quote", {"1.5"}).zeilen("Notiz", {"1.50", "", "1.5"}).voll([](auto& ctl) {
        EXPECT_EQ(ctl.werteEindeutig(kopf(), felder({"Notiz@-2@1@1-3"})), TRUE);
        // Quote comes first, so 1.5 and "1.50" are compared as numbers and repeat. With Notiz
        // first, in the next check, they are compared as texts and differ.
        EXPECT_EQ(ctl.werteEindeutig(kopf(), felder({"Quote@-2@1@1", "Notiz@-2@1@1"})), FALSE);
        EXPECT_EQ(ctl.werteEindeutig(kopf(), felder({"Notiz@-2@1@1", "Quote@-2@1@1"})), TRUE);
        // Still a comparison of texts, but row 3 of Notiz is spelled "1.5" exactly like Quote.
        EXPECT_EQ(ctl.werteEindeutig(kopf(), felder({"Notiz@-2@1@1-3", "Quote@-2@1@1"})), FALSE);
        EXPECT_EQ(ctl.werteEindeutig(kopf(), {}), TRUE);
    });
}

TEST(Mengen, ANumberTooLongForAFractionEqualsOnlyItself) {
    // Twenty-five digits do not fit into 64 bits. Such a value must neither fail the numeric
    // comparison that Quote brings about nor equal the 1, but it still has to be found equal to
    // its own copy.
    const std::string lang(25, '9');
    Regellauf().zeilen("Quote", {"1"}).zeilen("Notiz", {lang, lang}).voll([](auto& ctl) {
        EXPECT_EQ(ctl.werteEindeutig(kopf(), felder({"Quote@-2@1@1", "Notiz@-2@1@1"})), TRUE);
        EXPECT_EQ(ctl.werteEindeutig(kopf(), felder({"Quote@-2@1@1", "Notiz@-2@1@1-2"})), FALSE);
    });
}

TEST(Mengen, DateRangesThatTouchOverlap) {
    // The first two ranges cover January and February. A third from March 1 shares no day with
    // them; from February 28 it shares one day with the second range but none with the first;
    // ending on January 1 it shares one with the first.
    const struct {
        const char* dritte;
        ValidType untereinander;
        ValidType mitErster;
    } cases[] = {
        {"01.03.2022-31.03.2022", TRUE, TRUE},
        {"28.02.2022-31.03.2022", FALSE, TRUE},
        {"01.12.2021-01.01.2022", FALSE, FALSE},
        {"", TRUE, TRUE},
    };
    for (const auto& c : cases) {
        Regellauf lauf(Variante::MitKonten);
        lauf.zeilen("Laufzeit", {"01.01.2022-31.01.2022", "01.02.2022-28.02.2022", c.dritte}).voll([&](auto& ctl) {
            const Templates weitere = felder({"Laufzeit@-2@1@2-3"});
            EXPECT_EQ(ctl.keineBereichsueberschneidung(kopf(), felder({"Laufzeit@-2@1@1-3"})), c.untereinander);
            EXPECT_EQ(ctl.bereichUeberschneidetKeinen(kopf(), felder({"Laufzeit@-2@1@1"}), weitere), c.mitErster);
            // Zeitraum has no value here, and an absent range cannot overlap.
            EXPECT_EQ(ctl.bereichUeberschneidetKeinen(kopf(), felder({"Zeitraum@-2@1@1"}), weitere), TRUE);
        });
    }
}

}  // namespace
}  // namespace olvernrules_48_0::test
