/*
 * Fills the value store directly, without a validation run, and asks it for values, indices and
 * copy numbers. The fixture brings the store and the helpers that build identifiers and put values
 * in. Each test starts with an empty store, so the maxima and counts follow from the few values it
 * adds itself.
 */
#include <gtest/gtest.h>

#include "rules/checks/run/FeldWerteSpeicher.h"
#include "tests/support/rules/MusterSpeicher.h"

namespace olvernrules_48_0::test {
namespace {

struct FeldWerteSpeicherTest : testing::Test, MusterSpeicher {};

TEST_F(FeldWerteSpeicherTest, KeepsTheFirstValueInBothForms) {
    const auto summe = instanz("Summe", {1, 1});
    EXPECT_FALSE(speicher.hasWert(summe));
    EXPECT_EQ(speicher.getWert(summe), "");
    // The displayed form comes first and the internal one second. The second call for the same
    // instance changes nothing.
    speicher.addWert(summe, "1,50", "1.50");
    speicher.addWert(summe, "2,00", "2.00");
    lege("Name", {1, 1}, "");
    EXPECT_EQ(speicher.getWert(summe), "1.50");
    EXPECT_EQ(speicher.getDarstellungsWert(summe), "1,50");
    // An empty value counts as present. As getWert gives an empty text for a missing value too,
    // only hasWert tells the two apart.
    EXPECT_TRUE(speicher.hasWert(instanz("Name", {1, 1})));
}

TEST_F(FeldWerteSpeicherTest, FollowsSemanticIndicesAndTableColumns) {
    lege("Art", {1, 4, 1}, "Zins");
    lege("Betrag", {1, 4, 1}, "9.99");
    lege("Name", {1, 1}, "Zins");
    lege("Land", {1, 1}, "CH");
    // The -4 asks for the group by its key and is not the number of a group. The key is the value
    // of Name, "Zins", which Art holds in group 4, so the result is Betrag[1,4,1].
    const auto ueberName = mitSchluessel("Betrag", {1, -4, 1}, instanz("Name", {1, 1}));
    const auto ohneZeile = mitSchluessel("Betrag", {1, -4, 1}, "Lohn");

    EXPECT_EQ(speicher.getWert(ueberName), "9.99");
    EXPECT_EQ(FakeDaten::beschreibe(speicher.getExternalIdentifier(ueberName)), "/Kopf/Posten/Betrag[1,4,1]");
    EXPECT_FALSE(speicher.hasWert(ohneZeile));
    // A key that no group holds turns the index into -5 instead of throwing.
    EXPECT_EQ(speicher.resolveIdentifier(ohneZeile), instanz("Betrag", {1, -5, 1}));
    EXPECT_EQ(speicher.getWert(mitSchluessel("Betrag", {1, 4, 1}, "Lohn")), "9.99");  // no layer asks for the key
    EXPECT_EQ(speicher.getGruppenIdentifier(mitSchluessel("RateBetrag", {1, -4, 2, 1}, "Zins")),
              mitSchluessel("Art", {1, -4, 1}, "Zins"));
    // The value of Land serves as key into its table, and the column Waehrung of that entry is
    // returned.
    EXPECT_EQ(speicher.getWert({"Land", {1, 1}, ohneUsb, "Waehrung", {}}), "CHF");
}

// The last index of a field counts as its running number and does not enter the group levels: the
// 5 of Anzahl leaves level 2 at 3, which comes from Beleg. Beleg[1,2,1] gives 0 because only group
// 3 has an entry.
TEST_F(FeldWerteSpeicherTest, CountsRunningNumbersApartFromGroupLevels) {
    lege("Anzahl", {1, 5}, "1");
    lege("Anzahl", {1, 2}, "1");
    lege("Beleg", {1, 3, 2}, "b");
    EXPECT_EQ(speicher.getMaxLfdNummer(), 5);
    EXPECT_EQ(speicher.getHoechsteLfdNummer(instanz("Anzahl", {1, 1})), 5);
    EXPECT_EQ(speicher.getHoechsteLfdNummer(instanz("Beleg", {1, 2, 1})), 0);
    EXPECT_EQ(speicher.getMaxIndex(0), 0);
    EXPECT_EQ(speicher.getMaxIndex(2), 3);
    EXPECT_EQ(speicher.getMaxIndex(3), 1);
    EXPECT_EQ(speicher.getAnzahlUsb(), 0);
}

TEST_F(FeldWerteSpeicherTest, RecordsRowsUnderTheNameOfTheirForm) {
    lege("Ort", {1, 1}, "Ulm");
    lege("Quelle", {1, 1}, "a", 2);
    lege("Einnahme", {3, 1}, "1.00", 2);
    lege("Zuschlag", {1, 1}, "1.00", 1);
    EXPECT_TRUE(speicher.hasUsbEintraege("Kopf"));
    EXPECT_FALSE(speicher.hasUsbEintraege("/Kopf/Adresse/Ort"));
    // Copy 2 of Anlage has values under the first indices 1 and 3. The number of rows is therefore
    // 2, not the highest index 3.
    EXPECT_EQ(*speicher.getUsbEintraege("Anlage"), (FeldWerteSpeicher::UsbEintraege{{2, {1, 3}}}));
    EXPECT_EQ(speicher.getAnzahlZeilen("Anlage", 2), 2);
    EXPECT_EQ(speicher.getAnzahlZeilen("Anlage", 1), 0);
    EXPECT_EQ(speicher.getMaxUsb({"Anlage", "Beiblatt"}), 2);
    EXPECT_EQ(speicher.getMaxUsb({"Kopf", "Unbekannt"}), 0);
    EXPECT_EQ(speicher.getAnzahlUsb(), 2);
}

}  // namespace
}  // namespace olvernrules_48_0::test
