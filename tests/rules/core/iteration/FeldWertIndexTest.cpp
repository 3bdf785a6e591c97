#include <gtest/gtest.h>

#include "rules/core/iteration/FeldWertIndex.h"
#include "tests/support/rules/Instanzen.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {
namespace {

TEST(FeldWertIndex, GivesEqualNumbersOneKey) {
    const FeldWertIndex index(musterValidierung());
    const std::pair<const char*, const char*> cases[] = {
        {"007", "7"}, {"7.50", "7.5"}, {"70.0", "70"}, {"0.5", ".5"}, {"-0.50", "-.5"},
        {"-0", "0"},  {"100", "100"},  {"0.00", "0"},  {"", ""},
    };
    for (const auto& [wert, schluessel] : cases) EXPECT_EQ(index.normalisiereSchluessel("Summe", wert), schluessel);
    EXPECT_EQ(index.normalisiereSchluessel("Name", "007"), "007");
}

TEST(FeldWertIndex, FindsTheLastRowWithAKeyWithinItsEnclosingInstance) {
    FeldWertIndex index(musterValidierung());
    index.erfasse(instanz("RateNr", {1, 4, 1, 1}), "12");
    index.erfasse(instanz("RateNr", {1, 4, 3, 1}), "012");
    index.erfasse(instanz("RateBetrag", {1, 4, 2, 1}), "13");
    EXPECT_EQ(index.findeZeile("/Kopf/Posten/Rate", {1, 4}, "12.0"), 3);
    EXPECT_EQ(index.findeZeile("/Kopf/Posten/Rate", {1, 4}, "13"), ZEILE_UNBEKANNT);
    EXPECT_EQ(index.findeZeile("/Kopf/Posten/Rate", {1, 5}, "12"), ZEILE_UNBEKANNT);
}

TEST(FeldWertIndex, OnlyTheSingleRowWithoutKeyGetsTheDefault) {
    using Instanzen = std::set<RtInternalIdentifier>;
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
        EXPECT_EQ(index.ermittleStandardwertFelder(), Instanzen{});
    }
}

}  // namespace
}  // namespace olvernrules_48_0::test
