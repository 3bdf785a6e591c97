/*
 * Checks enumerations whose values come from a table instead of a fixed list. Tables are written
 * as text with a header line, wrapped in a cache and read through a FormatProbe or the
 * FormatDefinitionString behind it. The last test skips the cache and gives Wertevorrat columns
 * that do not fit together.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/checks/formats/FormatDefinitionString.h"
#include "rules/checks/formats/Wertevorrat.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/FormatProbe.h"
#include "tests/support/rules/GepackteTabelle.h"

namespace olvernrules_48_0::test {
namespace {

using Liste = std::vector<std::string>;

constexpr const char* nachRegion[] = {"Region", nullptr};
constexpr TabellenEnumerationFormatInfo laender{
    .tabelle = "Laender", .schluesselSpalte = "Land", .kategorieSpalten = nachRegion};

// The name given here has to match the one in laender, since the format finds its table by it.
ITableCache tabellenAus(const std::string& text) {
    return GepackteTabelle("Laender", text).cache();
}

TEST(TabellenEnumeration, TakesAValuesTextsFromItsFirstRow) {
    // HE stands in two rows with different texts and regions, which is what the checks below
    // depend on.
    ITableCache tabellen = tabellenAus(
        "Land;Land_Display;Land.Sitz;Region\n"
        "HE;Hessen;Wiesbaden;Mitte\n"
        "BY;Bayern;München;Süd\n"
        "HE;Südhessen;Darmstadt;Süd\n");
    FormatProbe probe(Feldtyp::TabellenEnumeration, {laender}, {{"KonvertiereEnumerationen", "j"}}, &tabellen);
    EXPECT_EQ(probe.eigenschaft("Feldtyp"), "Enumeration");
    EXPECT_EQ(probe.eigenschaft<Liste>("EnumerationWerte"), (Liste{"HE", "BY", "HE"}));
    // The keys keep the duplicate, but the display texts hold one entry per key. Südhessen is
    // dropped and is then no valid input either.
    EXPECT_EQ(probe.eigenschaft<Liste>("EnumerationOberflaechenwerte"), (Liste{"Hessen", "Bayern"}));
    EXPECT_EQ(probe.key("Bayern"), "");
    EXPECT_EQ(probe.key("Südhessen"), "stringFalschesMuster");
    EXPECT_EQ(probe.zurDarstellung("HE"), "Hessen");

    const auto& format = probe.format<FormatDefinitionString>();
    EXPECT_EQ(format.getTabellenWert("HE", "Sitz"), "Wiesbaden");
    // Sitz is found through the column Land.Sitz. Region has no column with that prefix and SN has
    // no row, and both give an empty text instead of an error.
    EXPECT_EQ(format.getTabellenWert("HE", "Region"), "");
    EXPECT_EQ(format.getTabellenWert("SN", "Sitz"), "");
    std::set<std::string> werte;
    format.getKategorieWerte(werte, {"Nord"});
    EXPECT_TRUE(werte.empty());
    format.getKategorieWerte(werte, {"Süd"});
    // Categories take account of later rows too: HE belongs to Süd through its second row,
    // although its texts come from the first.
    EXPECT_EQ(werte, (std::set<std::string>{"BY", "HE"}));
}

TEST(TabellenEnumeration, NeedsNoDisplayColumnButItsTable) {
    ITableCache tabellen = tabellenAus("Land;Region\nHE;Mitte\n");
    FormatProbe probe(Feldtyp::TabellenEnumeration, {laender}, {{"KonvertiereEnumerationen", "j"}}, &tabellen);
    EXPECT_EQ(probe.key("HE"), "");
    EXPECT_FALSE(probe.hat("EnumerationOberflaechenwerte"));

    // No table cache is passed here, so the failure already comes from the constructor.
    EXPECT_THROW(FormatProbe(Feldtyp::TabellenEnumeration, {laender}), std::runtime_error);
}

// Land and Region must both exist, and each further column must be as long as Land. A missing
// column and one that is too short fail with different texts; a display column of the wrong length
// gets a message naming both columns.
TEST(Wertevorrat, RefusesAnInconsistentTable) {
    const struct {
        Wertevorrat::Tabelle tabelle;
        const char* grund;
    } cases[] = {
        {{{"Region", {"Süd"}}}, "invalid map<K, T> key"},
        {{{"Land", {"BY"}}}, "invalid map<K, T> key"},
        {{{"Land", {"BY"}}, {"Region", {}}}, "invalid vector subscript"},
        {{{"Land", {"BY"}}, {"Region", {"Süd"}}, {"Land.Sitz", {}}}, "invalid vector subscript"},
        {{{"Land", {"BY"}}, {"Region", {"Süd"}}, {"Land_Display", {"a", "b"}}},
         "Inconsistent table for columns Land and Land_Display"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrownMessage<std::logic_error>([&] { Wertevorrat(laender, c.tabelle); }), c.grund);
    }
}

}  // namespace
}  // namespace olvernrules_48_0::test
