/*
 * Checks the yes field and the yes/no field, whose admitted texts come from the format but can be
 * replaced by the settings WertWahr and WertFalsch. A replaced text is then the only one accepted
 * in its place, and conversion maps it to the internal text and back.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/FormatProbe.h"

namespace olvernrules_48_0::test {
namespace {

constexpr FormatInfo ja{JaFormatInfo{"X"}};
constexpr FormatInfo jaNein{JaNeinFormatInfo{"true", "false"}};

TEST(Ja, AdmitsItsOwnTextOrTheDisplayTextInItsPlace) {
    FormatProbe eigen(Feldtyp::Ja, ja);
    EXPECT_EQ(eigen.key("X"), "");
    EXPECT_EQ(eigen.text("x"), "'$/F[1]$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden.");
    EXPECT_EQ(eigen.zurDarstellung("X"), "X");

    FormatProbe angezeigt(Feldtyp::Ja, ja, {{"WertWahr", "ja"}});
    EXPECT_EQ(angezeigt.key("ja"), "");
    // Once a display text is set, the internal X is no longer a valid entry.
    EXPECT_EQ(angezeigt.key("X"), "feldJaFalsch");
    EXPECT_EQ(angezeigt.nachIntern("ja"), "X");
    EXPECT_EQ(angezeigt.zurDarstellung("X"), "ja");
}

TEST(JaNein, ReplacesOnlyTheTextsThatTheSettingsName) {
    FormatProbe probe(Feldtyp::JaNein, jaNein, {{"WertWahr", "ja"}});
    EXPECT_EQ(probe.key("ja"), "");
    EXPECT_EQ(probe.key("false"), "");
    // WertFalsch is not set here, and an unset setting reads as "null"; that word must not slip
    // through as a display text.
    EXPECT_EQ(probe.key("null"), "feldJaNeinFalsch");
    EXPECT_EQ(probe.text("true"),
              "'$/F[1]$': Unzulässiges Zeichen: Es darf nur 'ja' (für Ja) oder 'false' (für Nein) eingetragen werden.");
    EXPECT_EQ(probe.nachIntern("ja"), "true");
    EXPECT_EQ(probe.zurDarstellung("false"), "false");
}

// Replacing one text after the other would turn true into false and then back into true. Each
// value may be mapped only once.
TEST(JaNein, ConvertsOnceEvenWhenTheSettingsSwapItsTexts) {
    const FormatProbe probe(Feldtyp::JaNein, jaNein, {{"WertWahr", "false"}, {"WertFalsch", "true"}});
    EXPECT_EQ(probe.zurDarstellung("true"), "false");
    EXPECT_EQ(probe.nachIntern("false"), "true");
    EXPECT_EQ(probe.nachIntern("true"), "false");
}

TEST(JaNein, OrdersYesFirstAndKnowsItsLengths) {
    const FormatProbe probe(Feldtyp::JaNein, jaNein);
    EXPECT_EQ(probe.format().vergleiche("true", "false"), -1);
    EXPECT_EQ(probe.format().vergleiche("false", "true"), 1);
    // Neither text is the yes text, so they rank the same, even though x is not admitted.
    EXPECT_EQ(probe.format().vergleiche("false", "x"), 0);
    EXPECT_EQ(probe.eigenschaft<int>("MinLaenge"), 4);
    EXPECT_EQ(probe.eigenschaft<int>("MaxLaenge"), 5);
}

}  // namespace
}  // namespace olvernrules_48_0::test
