/*
 * Covers the path from stored display settings to the conversions that depend on them. Settings
 * are collected by key first, then a DarstellungsInformation is built from a default decimal
 * separator, those settings and a year. A bad separator is already refused during that
 * construction. A key without a value reads as the text "null", not as an empty string.
 */
#include <gtest/gtest.h>

#include "rules/checks/dates/DatumBereich.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "tests/support/ThrownMessage.h"

namespace olvernrules_48_0 {
namespace {

// The default separator is a point, so a comma seen in a test can only come from the setting.
DarstellungsInformation darstellungMit(const char* schluessel, const char* wert) {
    DarstellungsEinstellungen einstellungen;
    einstellungen.setWert(schluessel, wert);
    return {'.', einstellungen, 2021};
}

// A value under a sub key is separate from the key alone: B with x holds 3, while B by itself
// still reads as "null".
TEST(DarstellungsEinstellungen, KeepsTheLastValuePerKeyAndSubKey) {
    DarstellungsEinstellungen einstellungen;
    einstellungen.setWert("A", "1");
    einstellungen.setWert("A", "2");
    einstellungen.setWert("B", "x", "3");
    EXPECT_EQ(einstellungen.getWert("A"), "2");
    EXPECT_EQ(einstellungen.getWert("B", "x"), "3");
    EXPECT_EQ(einstellungen.getWert("B"), "null");
    EXPECT_EQ(thrownMessage([&] { einstellungen.setWert("", "4"); }),
              "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '4')");
}

TEST(DarstellungsInformation, TakesAPointOrACommaAsDecimalSeparator) {
    const auto komma = darstellungMit("DezimalTrenner", ",");
    EXPECT_TRUE(komma.isDezimalKomma() && komma.isDezimalTrennerGesetzt());
    // The default stays readable next to the separator that was set.
    EXPECT_EQ(komma.getStandardDezimalTrenner(), '.');
    const DarstellungsInformation standard(',', {}, 2021);
    EXPECT_EQ(standard.getDezimalTrenner(), ',');
    EXPECT_FALSE(standard.isDezimalTrennerGesetzt());

    // Exactly one character is needed, so two points fail as well. An explicit "null" is refused
    // although an absent key reads the same, so the two cases must stay distinguishable.
    for (const std::string wert : {";", "..", "", "null"}) {
        EXPECT_EQ(thrownMessage<UngueltigeDarstellungsInformationException>(
                      [&] { darstellungMit("DezimalTrenner", wert.c_str()); }),
                  "Ungueltiger Dezimaltrenner '" + wert + "' in Darstellungsinformation.");
    }
}

TEST(DarstellungsInformation, ReadsEachSettingByItsKey) {
    EXPECT_TRUE(darstellungMit("KonvertiereSteuernummer", "j").isKonvertiereSteuernummer());
    EXPECT_TRUE(darstellungMit("KonvertiereEnumerationen", "j").isKonvertiereEnumerationen());
    // The switch is case-sensitive: a capital J leaves it off.
    EXPECT_FALSE(darstellungMit("KonvertiereEnumerationen", "J").isKonvertiereEnumerationen());
    EXPECT_EQ(darstellungMit("WertWahr", "ja").getWertWahr(), "ja");
    EXPECT_EQ(darstellungMit("WertFalsch", "nein").getWertFalsch(), "nein");
    EXPECT_EQ(darstellungMit("WertFalsch", "nein").getWertWahr(), "null");
}

// Without settings the values pass through untouched. One setting is enough to start conversion,
// even WertWahr, which has nothing to do with dates: 1.2. is then padded to 01.02. in both
// directions.
TEST(DarstellungsInformation, ConvertsDatesAsSoonAsThereIsAnySetting) {
    const int* modus = &grenzmodus::KEINE_ANPASSUNG;
    const auto konvertiere = [&](const DarstellungsInformation& info) {
        return std::vector{info.datumNachIntern("1.2.", "d.M.", false), info.datumZurDarstellung("1.2.", "d.M.", false),
                           info.datumBereichNachIntern("1-2", "M", "-", modus),
                           info.datumBereichZurDarstellung("1-2", "M", "-", modus)};
    };
    EXPECT_EQ(konvertiere({'.', {}, 2021}), (std::vector<std::string>{"1.2.", "1.2.", "1-2", "1-2"}));
    EXPECT_EQ(konvertiere(darstellungMit("WertWahr", "ja")),
              (std::vector<std::string>{"01.02.", "01.02.", "01-02", "01-02"}));
}

}  // namespace
}  // namespace olvernrules_48_0
