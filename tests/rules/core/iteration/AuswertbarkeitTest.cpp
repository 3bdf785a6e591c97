#include <gtest/gtest.h>

#include "rules/core/iteration/Auswertbarkeit.h"
#include "tests/support/rules/MusterSpeicher.h"

namespace olvernrules_48_0::test {
namespace {

struct Auswertbarkeit : testing::Test, MusterSpeicher {
    Auswertbarkeit() { lege("Art", {1, 2, 1}, "Miete"); }

    bool auswertbar(const RtInternalIdentifier& id, bool mitUmgebenden = false) const {
        return isAuswertbar(id, speicher, mitUmgebenden);
    }

    const RtInternalIdentifier miete = mitSchluessel("Betrag", {1, -4, 1}, "Miete");
    const RtInternalIdentifier zins = mitSchluessel("Betrag", {1, -4, 1}, "Zins");
};

TEST_F(Auswertbarkeit, AFaultSpoilsTheInstanceHoweverItIsNamedAndOnRequestItsGroups) {
    speicher.markiereFehlerhaft(instanz("Betrag", {1, 2, 1}));
    EXPECT_FALSE(auswertbar(instanz("Betrag", {1, 2, 1})));
    EXPECT_FALSE(auswertbar(miete));
    EXPECT_TRUE(auswertbar(instanz("Betrag", {1, 3, 1})));
    EXPECT_TRUE(auswertbar(instanz("/Kopf/Posten", {1, 2})));
    EXPECT_FALSE(auswertbar(instanz("/Kopf/Posten", {1, 2}), true));
    EXPECT_FALSE(auswertbar(instanz("/Kopf", {1}), true));
    EXPECT_TRUE(auswertbar(instanz("/Kopf/Posten", {1, 3}), true));
}

TEST_F(Auswertbarkeit, AKeyWithoutRowMayBelongToARowWhoseKeyIsFaulty) {
    EXPECT_TRUE(auswertbar(zins));
    speicher.markiereFehlerhaft(instanz("Art", {1, 3, 1}));
    EXPECT_FALSE(auswertbar(zins));
    EXPECT_TRUE(auswertbar(miete));
}

TEST_F(Auswertbarkeit, AFaultyKeyFieldSpoilsWhatItSelects) {
    const auto ueberName = mitSchluessel("Betrag", {1, -4, 1}, instanz("Name", {1, 1}));
    EXPECT_TRUE(auswertbar(ueberName));
    speicher.markiereFehlerhaft(instanz("Name", {1, 1}));
    EXPECT_FALSE(auswertbar(ueberName));
}

TEST_F(Auswertbarkeit, APartialRunNeedsTheInstanceAndItsIndexFieldToBeRelevant) {
    speicher.setTeilvalidierung();
    EXPECT_FALSE(auswertbar(instanz("Betrag", {1, 2, 1})));
    speicher.registriereRelevant(instanz("Betrag", {1, 0, 1}));
    EXPECT_TRUE(auswertbar(instanz("Betrag", {1, 2, 1}), true));
    EXPECT_FALSE(auswertbar(miete));

    speicher.registriereRelevant(instanz("Art", {1, 2, 1}));
    EXPECT_TRUE(auswertbar(miete));
    EXPECT_FALSE(auswertbar(zins));
    EXPECT_TRUE(isSchluesselzeileVerloren(instanz("Art", {1, -5, 1}), speicher));

    speicher.registriereRelevant(instanz("Art", {1, 0, 1}));
    EXPECT_TRUE(auswertbar(zins));
}

}  // namespace
}  // namespace olvernrules_48_0::test
