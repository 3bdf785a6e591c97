/*
 * Checks rounding, cutting and converting of field values inside a run, comparing the rendered
 * results. Numbers appear as reduced fractions, so 2.4 reads "12/5".
 */
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

TEST(Umwandlungen, RoundAFieldInEachDirection) {
    Regellauf().zeilen("Summe", {"-2.35"}).zeilen("Quote", {"2.35"}).voll([](auto& ctl) {
        const auto gerundet = [&](const RtInternalIdentifier& id) {
            // The order is down, up and nearest, to one decimal place. Down means towards the
            // smaller number: -2.35 becomes -2.4. A half is rounded away from zero, giving -2.4
            // and 2.4.
            return std::vector{zeige(ctl.zahlAbrunden(id, 1)), zeige(ctl.zahlAufrunden(id, 1)),
                               zeige(ctl.zahlRunden(id, 1))};
        };
        EXPECT_EQ(gerundet(instanz("Summe@-2@1@1")), (std::vector<std::string>{"-12/5", "-23/10", "-12/5"}));
        EXPECT_EQ(gerundet(instanz("Quote@-2@1@1")), (std::vector<std::string>{"23/10", "12/5", "12/5"}));
        EXPECT_EQ(zeige(ctl.zahlBetrag(kopf(), feld("Summe@-2@1@1"))), "47/20");
    });
}

TEST(Umwandlungen, CutTextsByCharacters) {
    // Positions count from 0 and the end is exclusive, so 4 to 6 is "ße". An end past the text or
    // a negative start gives nothing, while an end before the start takes the rest: 3 to 1 gives
    // "aße".
    const struct {
        int von;
        int bis;
        const char* teil;
    } cases[] = {{4, 6, "'ße'"}, {4, 7, "''"}, {2, 2, "''"}, {-1, 3, "''"}, {3, 1, "'aße'"}, {9, 1, "''"}};
    Regellauf().zeilen("Name", {"Straße"}).voll([&](auto& ctl) {
        for (const auto& c : cases) {
            EXPECT_EQ(zeige(ctl.teilString(instanz("Name@-2@1@1"), c.von, c.bis)), c.teil) << c.von << " " << c.bis;
        }
        EXPECT_EQ(zeige(ctl.laenge(kopf(), feld("Name@-2@1@1"))), "6");
    });
}

TEST(Umwandlungen, NumbersFromTextsKeepTheStateOfTheField) {
    Regellauf().zeilen("Notiz", {"12a4", "", " x"}).voll([](auto& ctl) {
        EXPECT_EQ(zeige(ctl.zahlAusTeilString(instanz("Notiz@-2@1@1"), 0, 2)), "12");
        // The piece "12a" is no number and gives a plain 0 without flags; the flags in the next
        // checks stem from the empty and the faulty field.
        EXPECT_EQ(zeige(ctl.zahlAusTeilString(instanz("Notiz@-2@1@1"), 0, 3)), "0");
        EXPECT_EQ(zeige(ctl.zahlAusTeilString(instanz("Notiz@-2@1@2"), 0, 2)), "0 G");
        EXPECT_EQ(zeige(ctl.zahlAusTeilString(instanz("Notiz@-2@1@3"), 0, 2)), "0 undefiniert");
        EXPECT_EQ(zeige(ctl.laenge(instanz("Notiz@-2@1@2"))), "0 G");
    });
}

}  // namespace
}  // namespace olvernrules_48_0::test
