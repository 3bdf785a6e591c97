/*
 * Decides whether an instance can be evaluated, given faults, missing keys and the limits of a
 * partial run. The fixture inherits a store that each test changes step by step, asking again
 * after each change. Later answers in a test therefore depend on the marks and registrations made
 * before them.
 */
#include <gtest/gtest.h>

#include "rules/core/iteration/Auswertbarkeit.h"
#include "tests/support/rules/MusterSpeicher.h"

namespace olvernrules_48_0::test {
namespace {

struct Auswertbarkeit : testing::Test, MusterSpeicher {
    // Each test starts with one key: Posten row 2 has the Art "Miete".
    Auswertbarkeit() { lege("Art", {1, 2, 1}, "Miete"); }

    bool auswertbar(const RtInternalIdentifier& id, bool mitUmgebenden = false) const {
        return isAuswertbar(id, speicher, mitUmgebenden);
    }

    // The -4 leaves the row to the key. "Miete" leads to row 2, whereas "Zins" has no row.
    const RtInternalIdentifier miete = mitSchluessel("Betrag", {1, -4, 1}, "Miete");
    const RtInternalIdentifier zins = mitSchluessel("Betrag", {1, -4, 1}, "Zins");
};

TEST_F(Auswertbarkeit, AFaultSpoilsTheInstanceHoweverItIsNamedAndOnRequestItsGroups) {
    speicher.markiereFehlerhaft(instanz("Betrag", {1, 2, 1}));
    EXPECT_FALSE(auswertbar(instanz("Betrag", {1, 2, 1})));
    // The key leads to the same row 2, so the fault is noticed although the row number is not
    // given.
    EXPECT_FALSE(auswertbar(miete));
    EXPECT_TRUE(auswertbar(instanz("Betrag", {1, 3, 1})));
    EXPECT_TRUE(auswertbar(instanz("/Kopf/Posten", {1, 2})));
    // Only with the second argument does a fault inside a group spoil the group itself, up to
    // /Kopf; the neighbouring row 3 is unaffected.
    EXPECT_FALSE(auswertbar(instanz("/Kopf/Posten", {1, 2}), true));
    EXPECT_FALSE(auswertbar(instanz("/Kopf", {1}), true));
    EXPECT_TRUE(auswertbar(instanz("/Kopf/Posten", {1, 3}), true));
}

TEST_F(Auswertbarkeit, AKeyWithoutRowOfAGroupThatHoldsValuesIsNotEvaluable) {
    lege("Name", {1, 1}, "Zins");
    // This puts a Rate value into Posten 2 without a RateNr. Key "7" is therefore missing from a
    // group that holds values there, while in Posten 3 the group holds none and the key remains
    // evaluable.
    lege("RateBetrag", {1, 2, 1, 1}, "5.00");
    const struct {
        RtInternalIdentifier id;
        bool auswertbar;
    } cases[] = {
        {miete, true},
        {zins, false},
        {mitSchluessel("Betrag", {1, -4, 1}, instanz("Name", {1, 1})), false},
        {mitSchluessel("RateBetrag", {1, 2, -4, 1}, "7"), false},
        {mitSchluessel("RateBetrag", {1, 3, -4, 1}, "7"), true},  // no value in that group instance
    };
    for (const auto& c : cases) EXPECT_EQ(auswertbar(c.id), c.auswertbar) << beschreibe(c.id);
}

TEST_F(Auswertbarkeit, AKeyWithoutRowMayBelongToARowWhoseKeyIsFaulty) {
    const auto sieben = mitSchluessel("RateBetrag", {1, 3, -4, 1}, "7");
    EXPECT_TRUE(auswertbar(sieben));
    // The faulty RateNr could have been meant as 7, so it is no longer certain that the key has no
    // row. Art is another key field, which is why miete stays evaluable.
    speicher.markiereFehlerhaft(instanz("RateNr", {1, 3, 2, 1}));
    EXPECT_FALSE(auswertbar(sieben));
    EXPECT_TRUE(auswertbar(miete));
}

TEST_F(Auswertbarkeit, AFaultyKeyFieldSpoilsWhatItSelects) {
    lege("Name", {1, 1}, "Miete");
    // Here the key is read from Name, whose value "Miete" leads to row 2; a fault in Name leaves
    // the row undetermined.
    const auto ueberName = mitSchluessel("Betrag", {1, -4, 1}, instanz("Name", {1, 1}));
    EXPECT_TRUE(auswertbar(ueberName));
    speicher.markiereFehlerhaft(instanz("Name", {1, 1}));
    EXPECT_FALSE(auswertbar(ueberName));
}

TEST_F(Auswertbarkeit, APartialRunNeedsTheInstanceAndItsIndexFieldToBeRelevant) {
    speicher.setTeilvalidierung();
    EXPECT_FALSE(auswertbar(instanz("Betrag", {1, 2, 1})));
    // The 0 makes the Betrag of all rows relevant. That suffices for a row given by number, but
    // miete also needs the Art of row 2, through which the row is found.
    speicher.registriereRelevant(instanz("Betrag", {1, 0, 1}));
    EXPECT_TRUE(auswertbar(instanz("Betrag", {1, 2, 1}), true));
    EXPECT_FALSE(auswertbar(miete));

    speicher.registriereRelevant(instanz("Art", {1, 2, 1}));
    EXPECT_TRUE(auswertbar(miete));
    EXPECT_FALSE(auswertbar(zins));
    EXPECT_TRUE(isSchluesselzeileVerloren(instanz("Art", {1, -5, 1}), speicher));

    // Where the group holds no value, a key without row is lost only when some of the key's rows are not relevant.
    const auto ohneWerte = instanz("RateNr", {1, 3, -5, 1});
    EXPECT_TRUE(isSchluesselzeileVerloren(ohneWerte, speicher));
    speicher.registriereRelevant(instanz("RateNr", {1, 3, 0, 1}));
    EXPECT_FALSE(isSchluesselzeileVerloren(ohneWerte, speicher));
    speicher.registriereRelevant(instanz("Art", {1, 0, 1}));
    // Even with every Art row relevant, "Zins" has no row in a group that holds values, so the
    // reason has merely changed.
    EXPECT_FALSE(auswertbar(zins));
}

}  // namespace
}  // namespace olvernrules_48_0::test
