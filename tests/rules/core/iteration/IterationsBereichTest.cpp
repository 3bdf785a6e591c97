/*
 * Exercises the range that produces index tuples layer by layer, and the index bookkeeping it
 * consults to skip missing data. Most tests flatten the whole walk into one string, which fixes
 * order, gaps and keys in a single comparison. Marker layers written as -6 take their values from
 * keys in a store instead of from numeric bounds. Further tests cover filters, size estimates and
 * the narrowing of bounds.
 */
#include <climits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/core/identifiers/IdentifierTemplateBuilder.h"
#include "rules/core/identifiers/IdentifierTemplateParser.h"
#include "rules/core/iteration/IndexEbenen.h"
#include "rules/core/iteration/IterationsBereich.h"
#include "tests/support/rules/MusterSpeicher.h"

namespace olvernrules_48_0::test {
namespace {

using Indizes = std::vector<int>;

/// Every state as "1,2" or "1,-6=Key", separated by blanks.
std::string zustaende(const IterationsBereich& bereich) {
    std::string text;
    for (auto iterator = bereich.iterator(); iterator.hasNext();) {
        const IterationState zustand = iterator.next();
        if (!text.empty()) text += ' ';
        for (const int index : zustand.getIndizes()) text += std::to_string(index) + ',';
        // Each index appends a comma, so the last one has to go: "1,-6," becomes "1,-6" before
        // "=Key" follows. A state without indices has no comma to remove.
        if (text.ends_with(',')) text.pop_back();
        if (!zustand.getName().empty()) text += '=' + zustand.getName();
    }
    return text;
}

TEST(IterationsBereich, CountsLikeAnOdometer) {
    EXPECT_EQ(zustaende({{1, 1}, {2, 3}}), "1,1 1,2 1,3 2,1 2,2 2,3");
    // One layer whose start lies above its end empties the whole range.
    EXPECT_EQ(zustaende({{1, 2}, {2, 1}}), "");
    // The walk must stop at the end value without counting past it, since INT_MAX + 1 would
    // overflow.
    EXPECT_EQ(zustaende({{INT_MAX}, {INT_MAX}}), "2147483647");
    EXPECT_THROW(IterationsBereich({1, 1}, {1}), std::invalid_argument);
}

TEST(IterationsBereich, ThrowsPastItsLastState) {
    // The empty tuple is a range too: it has exactly one state, which carries no indices.
    for (const Indizes& tupel : {Indizes{-2, 1, 1}, Indizes{}}) {
        const IterationsBereich bereich(tupel, tupel);
        auto iterator = bereich.iterator();
        EXPECT_EQ(iterator.next().getIndizes(), tupel);
        EXPECT_THROW(iterator.next(), std::runtime_error);
    }
}

TEST(IterationsBereich, AnEmptyRangeStillHasAStateToReportWith) {
    // With no store to supply keys, the marker layer falls back to 1, while -2 and the fixed 3
    // stay as they are.
    EXPECT_EQ(IterationsBereich({-2, -6, 3}, {-2, -6, 3}).naechsterOderStart().getIndizes(), (Indizes{-2, 1, 3}));
}

TEST(IterationsBereich, SkipsWhatTheDataLacksExceptAtTheStartOfALayer) {
    IndexEbenen ebenen;
    for (const auto& id : {instanz("F", {1}, 1), instanz("F", {3}, 1), instanz("F", {2}, 3)}) ebenen.registriere(id);
    // The copy number is the first layer, so the data holds 1,1 and 1,3 and 3,2. Copy 2 is skipped
    // entirely, but 3,1 is visited without data because it starts its layer.
    EXPECT_EQ(zustaende({{1, 1}, {3, 3}, &ebenen, -1}), "1,1 1,3 3,1 3,2");
}

TEST(IndexEbenen, ALevelIsAWildcardOnlyForPrefixesThatReachBeyondIt) {
    IndexEbenen ebenen;
    ebenen.registriere(instanz("F", {2, 3}, 1));
    ebenen.registriere(instanz("F", {4, 5}, 1));
    const struct {
        Indizes praefix;
        int ebene;
        bool enthalten;
    } cases[] = {
        {{1}, -1, true},           {{1, 2}, -1, true},     {{1, 4, 5}, -1, true}, {{1, 3}, -1, false},
        {{1, 2, 3, 1}, -1, false}, {{1, 9, 3}, 0, true},   {{1, 9, 4}, 0, false}, {{1, 9}, 0, false},
        {{1, 4}, 0, true},         {{1, 9, 3}, -1, false},
    };
    // Levels count from behind the copy number, so level 0 is the second element. {1, 9, 3}
    // matches the stored 1,2,3 there, whereas {1, 9} ends at the wildcard level and its 9 is
    // compared as it stands.
    for (const auto& c : cases) EXPECT_EQ(ebenen.enthaelt(c.praefix, c.ebene), c.enthalten) << &c - cases;
}

TEST(IterationsBereich, MarkerLayerRunsOverTheKeysOfEachGroupInstance) {
    MusterSpeicher muster;
    muster.lege("RateNr", {1, 1, 1, 1}, "7");
    muster.lege("RateNr", {1, 1, 2, 1}, "012");
    muster.lege("RateNr", {1, 3, 1, 1}, "5");
    IterationsBereich bereich({-2, 1, 1, -6}, {-2, 1, 3, -6}, {"/Kopf/Posten/Rate"}, &muster.speicher);
    // The key "012" is reported as 12 and comes before 7, so keys are not in ascending numeric
    // order. Row 2 has no key and drops out.
    EXPECT_EQ(zustaende(bereich), "-2,1,1,-6=12 -2,1,1,-6=7 -2,1,3,-6=5");

    // A fixed key replaces the lookup in the store, so each row is visited once, including row 2.
    bereich.setFesterSchluessel("K");
    EXPECT_EQ(zustaende(bereich), "-2,1,1,-6=K -2,1,2,-6=K -2,1,3,-6=K");
}

TEST(IterationsBereich, AnEmptyKeyIsVisitedOnce) {
    MusterSpeicher muster;
    muster.lege("Art", {1, 1, 1}, "");
    const IterationsBereich bereich({-2, 1, -6}, {-2, 1, -6}, {"/Kopf/Posten"}, &muster.speicher);
    auto iterator = bereich.iterator();
    // An empty value counts as a key and gives one state, unlike a missing value, which gives
    // none.
    EXPECT_EQ(iterator.next().getName(), "");
    EXPECT_FALSE(iterator.hasNext());
}

TEST(IterationsBereich, BelowAMarkerLayerAnIndexOfAnyRowExists) {
    MusterSpeicher muster;
    muster.lege("Art", {1, 2, 1}, "Zins");
    muster.lege("Beleg", {1, 4, 3}, "b");
    // Index 3 is stored only in row 4, while the key Zins belongs to row 2. It is visited all the
    // same, whereas 2 and 4 occur in no row.
    EXPECT_EQ(zustaende({{-2, 1, -6, 1},
                         {-2, 1, -6, 4},
                         &muster.speicher.getIndexBuchfuehrung(),
                         {"/Kopf/Posten"},
                         &muster.speicher}),
              "-2,1,-6,1=Zins -2,1,-6,3=Zins");
}

TEST(IterationsBereich, FilterSeesEachTupleWithinTheEnclosingState) {
    struct AndereZeile : IIterationsFilter {
        bool akzeptiert(const IterationState& zustand) const override {
            // Dereferences the enclosing state, so the filter needs a range that was created from
            // one. With {4, 2} outside, it rejects the tuple ending in 2.
            return zustand.getLetzterIndex() != zustand.getUmgebenderZustand()->getLetzterIndex();
        }
    } const filter;
    const auto vorlage =
        IdentifierTemplateBuilder().uebernehme(parseIdentifierTemplate("F@e@1-3")).setFilter(&filter).build();
    const IterationState zustand({4, 2}, "");
    EXPECT_EQ(zustaende(erzeugeIterationsBereich(vorlage, zustand)), "4,1 4,3");
    // The layer written as e takes its index from the state, and an empty state has none to give.
    EXPECT_THROW(erzeugeIterationsBereich(vorlage, {}), std::invalid_argument);
}

TEST(IterationsBereich, MeasuresWithoutOverflow) {
    EXPECT_FALSE(IterationsBereich({1, 1}, {10, 10}).istGross());
    // A middle layer running from 5 to 2 does not hide the size of the others: 10 * 11 exceeds the
    // 100 that still passes above.
    EXPECT_TRUE(IterationsBereich({1, 5, 1}, {10, 2, 11}).istGross());
    EXPECT_EQ(IterationsBereich({-2, 2, 1}, {-2, 4, 5}).anzahl(), 15);
    // The product is capped at INT_MAX instead of wrapping around.
    EXPECT_EQ(IterationsBereich({1, 1, 1, 1}, {99999, 99999, 99999, 99999}).anzahl(), INT_MAX);
}

TEST(IterationsBereich, NarrowsOnlyWithinItsBounds) {
    IterationsBereich bereich({1, 2, 1, 1}, {1, 5, 2, 3});
    EXPECT_FALSE(bereich.begrenzeEnde(0, 0));
    EXPECT_FALSE(bereich.begrenzeEnde(1, 5));
    // An end below the start is raised to the start, so the layer 2-5 becomes 2-2 and not empty.
    EXPECT_TRUE(bereich.begrenzeEnde(1, 0));
    // The three values apply to the last three layers. Here 3 lies outside 1-2, so the call is
    // refused and the last layer is not fixed to 1.
    EXPECT_FALSE(bereich.fixiereEbenen({2, 3, 1}));
    // A 0 leaves its layer open; only the last layer is fixed, to 2.
    EXPECT_TRUE(bereich.fixiereEbenen({0, 0, 2}));
    EXPECT_EQ(zustaende(bereich), "1,2,1,2 1,2,2,2");
}

}  // namespace
}  // namespace olvernrules_48_0::test
