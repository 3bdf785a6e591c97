/*
 * Covers the three kinds of text field: free text with a pattern and length bounds, closed
 * enumerations, and open ones whose list only suggests values. A value goes through the checks in
 * a fixed order, and the first failure gives the key and the message. Enumerations may also carry
 * display names, which replace the internal values on entry only if the settings ask for it. The
 * lists arrive as plain pointer arrays, so their layout and their end marker matter.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/checks/formats/FormatDefinitionString.h"
#include "tests/support/rules/FormatProbe.h"

namespace olvernrules_48_0::test {
namespace {

using Liste = std::vector<std::string>;

// No length is passed along, so the closing nullptr marks the end. The names below belong to the
// values by position.
constexpr const char* farben[] = {"r", "g", "b", nullptr};
constexpr const char* farbnamen[] = {"Rot", "Grün", "Blau", nullptr};

// The rows with several faults fix the order. The last one breaks all three rules and is reported
// for its pattern, while ab\rcd is too long as well but is reported for its line break. Length
// counts characters, not bytes: äöü is 3 although it takes 6 bytes in UTF-8.
TEST(Text, IsTestedForPatternThenLineBreaksThenLength) {
    FormatProbe probe(Feldtyp::String,
                      {StringFormatInfo{.minLaengePruefung = 2, .maxLaengePruefung = 3, .muster = "[^!]*"}});
    const struct {
        const char* wert;
        const char* key;
    } cases[] = {
        {"ab", ""},
        {"äöü", ""},
        {"ä", "stringZuKurz"},
        {"abcd", "stringZuLang"},
        {"ab\rcd", "stringMitNewline"},
        {"\n", "stringMitNewline"},
        {"ab\ncd!", "stringFalschesMuster"},
    };
    for (const auto& c : cases) EXPECT_EQ(probe.key(c.wert), c.key) << c.wert;
    EXPECT_EQ(probe.text("abcd"), "Das Feld '$/F[1]$' darf maximal 3 Zeichen enthalten.");
    EXPECT_EQ(probe.text("a"), "Das Feld '$/F[1]$' muss mindestens 2 Zeichen enthalten.");
    EXPECT_EQ(probe.text("!"), "");  // the field has no text of its own
}

// A bound of 0 means no bound here, otherwise three characters would be too long.
TEST(Text, NeedsNeitherBoundsNorASingleLine) {
    FormatProbe probe(
        Feldtyp::String,
        {StringFormatInfo{.minLaengePruefung = 0, .maxLaengePruefung = 0, .zeilenumbruecheErlaubt = true}});
    EXPECT_EQ(probe.key("a\nb"), "");
}

TEST(Text, ReportsItsOwnTextAsAFormalErrorUnlessQuiet) {
    FormatProbe probe(
        Feldtyp::String,
        {StringFormatInfo{.muster = "a", .fehlertext = "$Feld$ ist '$Feld.Wert$': <fieldName> <fieldName>"}});
    // The pattern has to cover the whole value: a matches only the start of ab, so the check
    // fails.
    EXPECT_EQ(probe.check("ab"), 1);
    EXPECT_EQ(
        probe.ergebnis.befunde,
        (std::vector<Befund>{{"formalePruefung", "stringFalschesMuster", "/F[1]", "$/F[1]$ ist 'ab': /F[1] /F[1]"}}));
    // A value is written as it is, even where it looks like a placeholder.
    EXPECT_EQ(probe.text("$Feld$ <fieldName> $Feld.Wert$"),
              "$/F[1]$ ist '$Feld$ <fieldName> $Feld.Wert$': /F[1] /F[1]");
    // Quiet mode keeps the return value and leaves out the finding only.
    EXPECT_EQ(probe.check("ab", true), 1);
    EXPECT_TRUE(probe.ergebnis.befunde.empty());
}

// Building the probe with the broken pattern does not throw; the error appears at the first check.
TEST(Text, WithAFaultyPatternFailsOnlyWhenChecked) {
    FormatProbe probe(Feldtyp::String, {StringFormatInfo{.muster = "(["}});
    EXPECT_THROW(probe.check("a"), std::runtime_error);
}

// Two pairs of lengths exist side by side. The properties follow the checked pair, with 1 as
// minimum when none is given, while the getters return the other pair, 2 and 5.
TEST(Text, KeepsCheckedAndReportedLengthsApart) {
    const FormatProbe probe(Feldtyp::String,
                            {StringFormatInfo{.maxLaengePruefung = 9, .minLaenge = 2, .maxLaenge = 5}});
    EXPECT_EQ(probe.eigenschaft<long>("MinLaenge"), 1);
    EXPECT_EQ(probe.eigenschaft<int>("MaxLaenge"), 9);
    EXPECT_EQ(probe.format<FormatDefinitionString>().getMinLaenge(), 2U);
    EXPECT_EQ(probe.format<FormatDefinitionString>().getMaxLaenge(), 5U);
    EXPECT_FALSE(probe.hat("Fehlertext") || probe.hat("EnumerationWerte") || probe.hat("SValue"));
}

// The order is not a German dictionary order: ä comes before a. That z precedes the underscore
// fits a comparison in upper case, since Z lies before it in ASCII and z behind it.
TEST(Text, OrdersWithoutRegardToCase) {
    const FormatProbe probe(Feldtyp::String, {StringFormatInfo{}});
    const struct {
        const char* a;
        const char* b;
        int ordnung;
    } cases[] = {
        {"abc", "ABC", 0}, {"a", "B", -1}, {"ab", "A", 1}, {"ä", "a", -1}, {"z", "_", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(probe.format().vergleiche(c.a, c.b), c.ordnung) << c.a << " " << c.b;
}

TEST(Enumeration, AdmitsAndOrdersByItsList) {
    FormatProbe probe(Feldtyp::Enumeration,
                      {EnumerationFormatInfo{.werte = farben, .oberflaechenwerte = farbnamen, .sValue = "g"}});
    EXPECT_EQ(probe.key("g"), "");
    EXPECT_EQ(probe.key("G"), "stringFalschesMuster");
    // Display names are not accepted unless conversion is switched on.
    EXPECT_EQ(probe.text("Rot"), "Das Feld '$/F[1]$' enthält einen ungültigen Wert.");
    EXPECT_EQ(probe.zurDarstellung("r"), "r");
    EXPECT_EQ(probe.eigenschaft("SValue"), "g");
    EXPECT_EQ(probe.eigenschaft<Liste>("EnumerationOberflaechenwerte"), (Liste{"Rot", "Grün", "Blau"}));

    // Position in the list decides, not the alphabet: r stands before b. Unlisted values follow
    // the listed ones and are equal among themselves.
    EXPECT_EQ(probe.format().vergleiche("r", "b"), -1);
    EXPECT_EQ(probe.format().vergleiche("a", "b"), 1);
    EXPECT_EQ(probe.format().vergleiche("x", "y"), 0);
}

// With conversion on, the roles are reversed: Grün is valid and g is an error. A value without a
// display name is shown unchanged, and an enumeration with no display names at all keeps accepting
// its internal values.
TEST(Enumeration, TakesOnlyDisplayValuesWhenAskedToConvertAndItHasSome) {
    const FormatProbe::Einstellungen konvertieren{{"KonvertiereEnumerationen", "j"}};
    FormatProbe probe(
        Feldtyp::Enumeration,
        {EnumerationFormatInfo{.fehlertext = "$Feld$: nein", .werte = farben, .oberflaechenwerte = farbnamen}},
        konvertieren);
    EXPECT_EQ(probe.key("Grün"), "");
    EXPECT_EQ(probe.text("g"), "$/F[1]$: nein");
    EXPECT_EQ(probe.nachIntern("Grün"), "g");
    EXPECT_EQ(probe.zurDarstellung("b"), "Blau");
    EXPECT_EQ(probe.zurDarstellung("x"), "x");

    EXPECT_EQ(FormatProbe(Feldtyp::Enumeration, {EnumerationFormatInfo{.werte = farben}}, konvertieren).key("g"), "");
}

// The texts form one flat array with a row for each value and a column for each category. For g,
// the second value, and Ton, the first category, the index is 1 * 2 + 0 = 2, which is kühl.
// Unknown values or categories give an empty text.
TEST(Enumeration, ReadsItsCategoriesRowByRow) {
    const char* const kategorien[] = {"Ton", "Code", nullptr};
    const char* const texte[] = {"warm", "1", "kühl", "2", "kalt", "3", nullptr};
    EnumerationFormatInfo info{.werte = farben, .kategorien = kategorien, .kategorieTexte = texte};
    const FormatDefinitionString format(info);
    EXPECT_EQ(format.getTabellenWert("g", "Ton"), "kühl");
    EXPECT_EQ(format.getTabellenWert("b", "Code"), "3");
    EXPECT_EQ(format.getTabellenWert("b", "x"), "");
    EXPECT_EQ(format.getTabellenWert("x", "Ton"), "");

    // Skipping the first entry leaves five texts where three values times two categories need six,
    // so construction throws.
    info.kategorieTexte = texte + 1;
    EXPECT_THROW(FormatDefinitionString{info}, std::out_of_range);
}

// The length bound still applies to unlisted values: braun has 5 characters, one too many. Sorting
// goes by the text and not by the list, so r comes after b, unlike in the closed enumeration.
TEST(OffeneEnumeration, OnlySuggests) {
    FormatProbe probe(Feldtyp::NichtAbgeschlosseneEnumeration,
                      {OffeneEnumerationFormatInfo{.maxLaenge = 4, .werte = farben}});
    EXPECT_EQ(probe.key("gelb"), "");
    EXPECT_EQ(probe.key("braun"), "stringZuLang");
    EXPECT_EQ(probe.eigenschaft<Liste>("EnumerationWerte"), (Liste{"r", "g", "b"}));
    EXPECT_EQ(probe.format().vergleiche("r", "b"), 1);
}

}  // namespace
}  // namespace olvernrules_48_0::test
