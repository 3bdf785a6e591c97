/*
 * Computes sums, extremes, first values, distinct counts and products over field instances and
 * compares the results as text. A scenario fills a Regellauf, starts a full or partial run and
 * gets the controller in a callback, where references such as Anzahl@-2@1@1-3 select instances.
 * The text also tells how final a result is: G if it could still grow, K if it could shrink, leer
 * if empty input matters, undefiniert if the input cannot be used.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

// With 5, nothing, 3, the gap could move the sum both ways, the maximum up and the minimum down.
// The first value stays unmarked because the gap lies behind it; in the next row the gap lies
// before the 7 and marks it. One unreadable value spoils all five results.
TEST(Aggregation, FlagsHowMissingNumbersCouldMoveTheResult) {
    const struct {
        std::vector<std::string> werte;
        std::vector<std::string> summeMaxMinErsteVerschiedene;
    } cases[] = {
        {{"5", "-2", "5"}, {"8", "5", "-2", "5", "2"}},
        {{"0", "0", "0"}, {"0", "0", "0", "0", "1"}},
        {{"5", "", "3"}, {"8 G K", "5 G", "3 K", "5", "2 G"}},
        {{"", "7", "3"}, {"10 G K", "7 G", "3 K", "7 K", "2 G"}},
        {{"5", "3"}, {"8 G K", "5 G", "3 K", "5", "2 G"}},  // the range is cut behind the first value
        {{}, {"0 G K", "0 G K", "0 G K", "0 G K", "0 G"}},
        {{"5", "x", "3"}, std::vector<std::string>(5, "0 undefiniert")},
    };
    for (const auto& c : cases) {
        Regellauf().zeilen("Anzahl", c.werte).voll([&](auto& ctl) {
            const Templates t = felder({"Anzahl@-2@1@1-3"});
            // The calls must keep the order of the expected column: sum, maximum, minimum, first,
            // distinct.
            EXPECT_EQ(
                (std::vector{zeige(ctl.summe(kopf(), t)), zeige(ctl.maxZahl(kopf(), t)), zeige(ctl.minZahl(kopf(), t)),
                             zeige(ctl.ersteZahl(kopf(), t)), zeige(ctl.anzahlVerschiedeneZahlen(kopf(), t))}),
                c.summeMaxMinErsteVerschiedene);
        });
    }
}

// Quote is missing and cannot be negative, so filling it could raise the sum but not lower it.
// With no references nothing is missing, hence the bare 0.
TEST(Aggregation, ASumCannotShrinkByAFieldThatIsNeverNegative) {
    Regellauf().zeilen("Summe", {"1.50"}).voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.summe(kopf(), felder({"Summe@-2@1@1", "Quote@-2@1@1"}))), "3/2 G");
        EXPECT_EQ(zeige(ctl.summe(kopf(), {})), "0");
    });
}

// Date results carry the single mark leer instead of two directions. With just row 1 filled,
// maximum and minimum get it, but the first date does not, as later rows cannot replace it.
TEST(Aggregation, MarksADateThatMissingOnesCouldChange) {
    const struct {
        std::vector<std::string> werte;
        std::vector<std::string> maxMinErstesVerschiedene;
    } cases[] = {
        {{"02.01.2022", "03.01.2022", "01.01.2022"}, {"2022-01-03", "2022-01-01", "2022-01-02", "3"}},
        {{"", "03.01.2022", "03.01.2022"}, {"2022-01-03 leer", "2022-01-03 leer", "2022-01-03 leer", "1 G"}},
        {{"02.01.2022"}, {"2022-01-02 leer", "2022-01-02 leer", "2022-01-02", "1 G"}},
        {{}, {"- leer", "- leer", "- leer", "0 G"}},
        {{"x", "03.01.2022"}, {"- undefiniert", "- undefiniert", "- undefiniert", "0 undefiniert"}},
    };
    for (const auto& c : cases) {
        Regellauf().zeilen("Tag", c.werte).voll([&](auto& ctl) {
            const Templates t = felder({"Tag@-2@1@1-3"});
            EXPECT_EQ((std::vector{zeige(ctl.maxDatum(kopf(), t)), zeige(ctl.minDatum(kopf(), t)),
                                   zeige(ctl.erstesDatum(kopf(), t)), zeige(ctl.anzahlVerschiedeneDaten(kopf(), t))}),
                      c.maxMinErstesVerschiedene);
        });
    }
}

TEST(Aggregation, FoldsTexts) {
    Regellauf().zeilen("Notiz", {"A", "B", "A"}).voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.anzahlVerschiedeneTexte(kopf(), felder({"Notiz@-2@1@1-3"}))), "2");
        // References are searched in the given order: the empty Name is passed over without a
        // mark, and Notiz starts at row 2.
        EXPECT_EQ(zeige(ctl.ersterText(kopf(), felder({"Name@-2@1@1", "Notiz@-2@1@2-3"}))), "'B'");
        EXPECT_EQ(zeige(ctl.ersterText(kopf(), felder({"Name@-2@1@1"}))), "'' leer");
    });
}

// The filter goes by row, not by value: 9 is odd but stands in row 2 and is dropped. Even the
// first date is marked although row 1 is filled, since the filter's outcome could change.
TEST(Aggregation, AFilterLeavesBothDirectionsOpen) {
    Regellauf().zeilen("Anzahl", {"1", "9", "3"}).zeilen("Tag", {"02.01.2022", "", "03.01.2022"}).voll([](auto& ctl) {
        const Templates anzahl{feld("Anzahl@-2@1@1-3", nurUngerade())};
        EXPECT_EQ(zeige(ctl.maxZahl(kopf(), anzahl)), "3 G K");
        EXPECT_EQ(zeige(ctl.anzahlVerschiedeneZahlen(kopf(), anzahl)), "2 G K");
        EXPECT_EQ(zeige(ctl.erstesDatum(kopf(), {feld("Tag@-2@1@1-3", nurUngerade())})), "2022-01-02 leer");
    });
}

// A partial run with zeros throughout restricts nothing and equals the full run, 1 + 5/2 = 7/2.
// Limiting the USB number or the first index could hide values, so the sum becomes undefined
// instead of too small.
TEST(Aggregation, SumsOverUsbNumbersUnlessAPartialRunHidesSome) {
    const auto erwarte = [](const char* summe) {
        return [=](auto& ctl) { EXPECT_EQ(zeige(ctl.summe(kopf(), felder({"Einnahme@1-4@1-3@1-4"}))), summe); };
    };
    Regellauf lauf;
    lauf.set("Einnahme", {1, 1}, "1.00", 2).set("Einnahme", {3, 2}, "2.50", 4);
    lauf.voll(erwarte("7/2 G K"));
    lauf.teil({{"/Anlage/Einnahme", {0, 0}, 0}}, erwarte("7/2 G K"));
    lauf.teil({{"/Anlage/Einnahme", {0, 0}, 2}}, erwarte("0 undefiniert"));
    lauf.teil({{"/Anlage/Einnahme", {1, 0}, 0}}, erwarte("0 undefiniert"));
}

// The other 497 rows are empty and must count as missing even when they are not visited, or both
// marks would be lost.
TEST(Aggregation, KnowsThatALargeRangeSkippedEmptyRows) {
    Regellauf lauf(Variante::MitKonten);
    lauf.set("Saldo", {1, 1}, "1.00").set("Saldo", {250, 1}, "2.00").set("Saldo", {500, 1}, "4.00").voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.summe(kopf(), felder({"Saldo@-2@1-500@1"}))), "7 G K");
    });
}

// Two references are paired row by row: 2 * 4 + 3 * 5 = 23. A single reference pairs its own
// neighbours instead: 2 * 3 = 6.
TEST(Aggregation, MultipliesInstancesInPairs) {
    Regellauf().zeilen("Anzahl", {"2", "3", "", "x"}).posten("Betrag", {"4.00", "5.00"}).voll([](auto& ctl) {
        const auto produkte = [&](const std::vector<std::string>& referenzen) {
            return zeige(ctl.summeDerProdukte(kopf(), felder(referenzen)));
        };
        EXPECT_EQ(produkte({"Anzahl@-2@1@1-2", "Betrag@-2@1@1-2@1"}), "23");
        EXPECT_EQ(produkte({"Anzahl@-2@1@1-2", "Betrag@-2@1@1-5@1"}), "23 G K");
        EXPECT_EQ(produkte({"Anzahl@-2@1@1-2"}), "6");
        EXPECT_EQ(produkte({"Anzahl@-2@1@3", "Betrag@-2@1@1@1"}), "0 G K");
        EXPECT_EQ(produkte({"Betrag@-2@1@1@1", "Anzahl@-2@1@4"}), "0 undefiniert");
    });
    Regellauf().zeilen("Anzahl", {"2", "3", "4"}).voll([](auto& ctl) {
        // The last row has no partner, as the surplus rows of the longer of two ranges have none.
        EXPECT_EQ(zeige(ctl.summeDerProdukte(kopf(), felder({"Anzahl@-2@1@1-3"}))), "6");
    });
}

// An empty number counts as 0 here and beats 3 as the minimum, whereas the versions over
// references skip it. An empty date is left out of the comparison but leaves its mark. The maximum
// -1 shows that 0 is the result for an empty list, not a starting value.
TEST(Aggregation, FoldsListsWithoutSkippingEmptyValues) {
    using Ctl = RuntimeController;
    EXPECT_EQ(zeige(Ctl::maxZahlAusListe({zahl("-3"), zahl("-1")})), "-1");
    EXPECT_EQ(zeige(Ctl::minZahlAusListe({zahl("3"), OZURationalNumber::LEER})), "0 G K");
    EXPECT_EQ(zeige(Ctl::maxZahlAusListe({})), "0");
    EXPECT_EQ(zeige(Ctl::maxDatumAusListe({datum("2022-05-03"), datum("2021-06-04")})), "2022-05-03");
    EXPECT_EQ(zeige(Ctl::minDatumAusListe({datum("2022-05-03"), datum("2021-06-04"), OZUDate::LEER})),
              "2021-06-04 leer");
    EXPECT_EQ(zeige(Ctl::minDatumAusListe({})), "-");
}

}  // namespace
}  // namespace olvernrules_48_0::test
