/*
 * Checks the index that finds rows by the value of their key field. Values are entered with
 * erfasse, after which the index can look up a row by key, tell whether a group instance exists,
 * and name the key fields that are due a default value. Keys are normalised according to the type
 * of the field, so differently written numbers meet.
 */
#include <gtest/gtest.h>

#include "rules/core/iteration/FeldWertIndex.h"
#include "tests/support/rules/Instanzen.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {
namespace {

TEST(FeldWertIndex, GivesEqualNumbersOneKey) {
    const FeldWertIndex index(musterValidierung());
    // Leading zeros go, and so do trailing ones after the decimal point, along with a point left
    // bare: "70.0" becomes "70", but "100" keeps its zeros. A zero before the point is dropped as
    // well, and "-0" loses its sign.
    const std::pair<const char*, const char*> cases[] = {
        {"007", "7"}, {"7.50", "7.5"}, {"70.0", "70"}, {"0.5", ".5"}, {"-0.50", "-.5"},
        {"-0", "0"},  {"100", "100"},  {"0.00", "0"},  {"", ""},
    };
    for (const auto& [wert, schluessel] : cases) EXPECT_EQ(index.normalisiereSchluessel("Summe", wert), schluessel);
    // Name holds text, where leading zeros are part of the value.
    EXPECT_EQ(index.normalisiereSchluessel("Name", "007"), "007");
}

TEST(FeldWertIndex, FindsTheLastRowWithAKeyWithinItsEnclosingInstance) {
    FeldWertIndex index(musterValidierung());
    index.erfasse(instanz("RateNr", {1, 4, 1, 1}), "12");
    // "012" and "12" are the same key, so this later entry replaces row 1 by row 3 as the answer,
    // also for "12.0".
    index.erfasse(instanz("RateNr", {1, 4, 3, 1}), "012");
    // RateBetrag is not the key field of its group, so its value 13 must not be found as a key.
    index.erfasse(instanz("RateBetrag", {1, 4, 2, 1}), "13");
    EXPECT_EQ(index.findeZeile("/Kopf/Posten/Rate", {1, 4}, "12.0"), 3);
    EXPECT_EQ(index.findeZeile("/Kopf/Posten/Rate", {1, 4}, "13"), ZEILE_UNBEKANNT);
    // The same key in another Posten is a different one; lookups stay within the enclosing
    // indices.
    EXPECT_EQ(index.findeZeile("/Kopf/Posten/Rate", {1, 5}, "12"), ZEILE_UNBEKANNT);
}

TEST(FeldWertIndex, AGroupInstanceExistsOnceAValueIsStoredWithinIt) {
    // A group instance is asked for as its group identifier: the index field, or the group's path where that has
    // none, with the row and a 1 after the indices of the groups around it.
    const struct {
        RtInternalIdentifier gespeichert;
        RtInternalIdentifier gruppe;
        // A value also proves the groups around its own: a RateBetrag in Posten 4 makes Posten
        // exist. It proves nothing for sibling groups or groups further down, as Ort and Beleg
        // show.
        bool vorhanden;
    } cases[] = {
        {instanz("RateBetrag", {1, 4, 2, 1}), instanz("RateNr", {1, 4, -5, 1}), true},
        {instanz("RateBetrag", {1, 4, 2, 1}), instanz("RateNr", {1, 3, -5, 1}), false},
        {instanz("RateBetrag", {1, 4, 2, 1}), instanz("Art", {1, -5, 1}), true},
        {instanz("Beleg", {1, 2, 2}), instanz("Art", {1, -5, 1}), true},
        {instanz("Beleg", {1, 2, 2}), instanz("RateNr", {1, 2, -5, 1}), false},
        {instanz("Ort", {1, 1}), instanz("Art", {1, -5, 1}), false},
        {instanz("Ort", {1, 1}), instanz("/Kopf", {-5, 1}), true},
        {instanz("/Kopf/Posten", {1, 2}), instanz("Art", {1, -5, 1}), true},
        {instanz("Einnahme", {2, 3}, 1), instanz("/Anlage", {-5, 1}), true},
        {instanz("Einnahme", {2, 3}, 1), instanz("/Kopf", {-5, 1}), false},
    };
    for (const auto& c : cases) {
        FeldWertIndex index(musterValidierung());
        index.erfasse(c.gespeichert, "1");
        EXPECT_EQ(index.isGruppeVorhanden(c.gruppe), c.vorhanden)
            << beschreibe(c.gespeichert) << " " << beschreibe(c.gruppe);
    }

    FeldWertIndex index(musterValidierung());
    // A group instance can also be entered directly, without any value inside it.
    index.erfasseGruppe(instanz("Art", {1, 3, 1}));
    EXPECT_TRUE(index.isGruppeVorhanden(instanz("Art", {1, -5, 1})));
}

TEST(FeldWertIndex, OnlyTheSingleRowWithoutKeyGetsTheDefault) {
    using Instanzen = std::set<RtInternalIdentifier>;
    // A default is due when exactly one row exists and its key field is empty. A RateBetrag deep
    // inside Posten 3 is enough to make that row exist, and it yields the Art of row 3. Two rows,
    // a key already stored or no row at all yield nothing.
    const std::pair<Instanzen, Instanzen> cases[] = {
        {{instanz("RateBetrag", {1, 3, 2, 1})}, {instanz("Art", {1, 3, 1})}},
        {{instanz("Betrag", {1, 3, 1}), instanz("Betrag", {1, 4, 1})}, {}},
        {{instanz("Betrag", {1, 3, 1}), instanz("Art", {1, 3, 1})}, {}},
        {{instanz("Ort", {1, 1})}, {}},
    };
    for (const auto& [gespeichert, erwartet] : cases) {
        FeldWertIndex index(musterValidierung());
        for (const auto& id : gespeichert) index.erfasse(id, "1");
        EXPECT_EQ(index.ermittleStandardwertFelder(), erwartet);
        // Fields are handed out once: asking again without new entries gives an empty set.
        EXPECT_EQ(index.ermittleStandardwertFelder(), Instanzen{});
    }
}

}  // namespace
}  // namespace olvernrules_48_0::test
