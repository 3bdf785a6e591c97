/*
 * Checks how ordneZeilen gives the rows of a block new row numbers according to the index value
 * each row holds. geordnet() fills a block, orders it with the given meta data and writes the
 * result as short texts, so that a test compares keys, values and their order in one step.
 * Enumeration values decide the row by their place in the enumeration, numbers and texts by
 * sorting; the other fields of a row, nested groups included, move with it.
 */
#include <array>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "comp/ulvoozu2/print/Zeilenordnung.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/rules/Musterart.h"

namespace ulvo::ozu2 {
namespace {

using namespace olvernrules_48_0;
using olvernrules_48_0::test::musterart;
using ulvo::test::Texts;

constexpr char art[] = "/Kopf/Posten/Art";
constexpr char betrag[] = "/Kopf/Posten/Betrag";
constexpr char rateNr[] = "/Kopf/Posten/Rate/RateNr";
constexpr char rateBetrag[] = "/Kopf/Posten/Rate/RateBetrag";

/// The values in print order, each as "Name 1.2.1@usb=value".
Texts geordnet(WertMap werte, const IMetaDatenartVZApp& meta = musterart()) {
    OZUDaten block("");
    block.setWerte(std::move(werte));
    ordneZeilen(block, meta);

    Texts zeilen;
    for (const auto& [feld, wert] : block.getWerte()) {
        std::string zeile = getLetzterPfadteil(feld);
        // The first index is set off by a blank and the later ones by dots, because exchange()
        // hands out the old separator and leaves a dot behind.
        char trenner = ' ';
        for (const int index : feld.getIndizes()) zeile += std::exchange(trenner, '.') + std::to_string(index);
        if (feld.getUsb() != ohneUsb) zeile += '@' + std::to_string(feld.getUsb());
        zeilen.push_back(zeile + '=' + wert);
    }
    return zeilen;
}

// Zins goes from row 1 to 3 and Lohn from row 2 to 1, each with its Betrag. A value outside the
// enumeration keeps its row, here 5. The last index is not touched: Beleg stays number 2 within
// its row.
TEST(Zeilenordnung, MovesARowToThePlaceOfItsEnumerationValue) {
    EXPECT_EQ(geordnet({{{"/Kopf/Name", {1, 1}}, "Meier"},
                        {{art, {1, 1, 1}}, "Zins"},
                        {{betrag, {1, 1, 1}}, "30"},
                        {{"/Kopf/Posten/Beleg", {1, 1, 2}}, "b"},
                        {{art, {1, 2, 1}}, "Lohn"},
                        {{betrag, {1, 2, 1}}, "10"},
                        {{art, {1, 5, 1}}, "unbekannt"}}),
              (Texts{"Name 1.1=Meier", "Art 1.1.1=Lohn", "Art 1.3.1=Zins", "Art 1.5.1=unbekannt", "Beleg 1.3.2=b",
                     "Betrag 1.1.1=10", "Betrag 1.3.1=30"}));
}

// As texts 10 and 100 would come before 9; by value the rows become 9, 10, 100. Miete moves the
// outer row from 1 to 2, and the inner rows take that new index too.
TEST(Zeilenordnung, SortsNumbersByValueAndMovesNestedRowsWithTheirGroup) {
    EXPECT_EQ(geordnet({{{art, {1, 1, 1}}, "Miete"},
                        {{rateNr, {1, 1, 1, 1}}, "10"},
                        {{rateBetrag, {1, 1, 1, 1}}, "zehn"},
                        {{rateNr, {1, 1, 2, 1}}, "9"},
                        {{rateBetrag, {1, 1, 2, 1}}, "neun"},
                        {{rateNr, {1, 1, 3, 1}}, "100"}}),
              (Texts{"Art 1.2.1=Miete", "RateBetrag 1.2.1.1=neun", "RateBetrag 1.2.2.1=zehn", "RateNr 1.2.1.1=9",
                     "RateNr 1.2.2.1=10", "RateNr 1.2.3.1=100"}));
    EXPECT_THROW(geordnet({{{rateNr, {1, 1, 1, 1}}, "x"}}), boost::bad_lexical_cast);
}

// Row 4 has a Betrag but no Art, so it is given Lohn and with it row 1.
TEST(Zeilenordnung, GivesARowWithoutIndexValueTheDefault) {
    EXPECT_EQ(geordnet({{{art, {1, 1, 1}}, "Miete"}, {{betrag, {1, 4, 1}}, "10"}}),
              (Texts{"Art 1.1.1=Lohn", "Art 1.2.1=Miete", "Betrag 1.1.1=10"}));
}

// Both rows would land in row 3; the second is dropped whole, so its Betrag 2 must not survive
// beside the first Zins.
TEST(Zeilenordnung, KeepsTheFirstOfTwoRowsWithOneIndexValue) {
    EXPECT_EQ(geordnet({{{art, {1, 1, 1}}, "Zins"},
                        {{betrag, {1, 1, 1}}, "1"},
                        {{art, {1, 2, 1}}, "Zins"},
                        {{betrag, {1, 2, 1}}, "2"}}),
              (Texts{"Art 1.3.1=Zins", "Betrag 1.3.1=1"}));
}

TEST(Zeilenordnung, TakesTheUsbNumberFromTheIndexValueOrTheRow) {
    static constexpr FormatInfo text{StringFormatInfo{}};
    // An empty entry ends the field table, as nullptr ends the list of tables. Only Ort has a USB
    // mapping, and only Ort carries a number in the result.
    static constexpr FeldInfo felder[] = {
        {.uniqueName = "Nr", .pfadName = "/Haus/Nr", .feldtyp = Feldtyp::String, .format = &text, .indexField = true},
        {.validierung = 1,
         .uniqueName = "Ort",
         .pfadName = "/Haus/Ort",
         .feldtyp = Feldtyp::String,
         .format = &text,
         .hierarchyLevel4UsbMapping = 0},
        {},
    };
    static constexpr const FeldInfo* tabellen[] = {felder, nullptr};
    const auto datenart = [](const char* indexFeld) {
        const std::array<ContainerInfo, 2> container{{{"/Haus", 9, indexFeld}, {}}};
        const DatenartInfo satz{.datenart = "Haus", .anwendung = "test", .version = "1"};
        return MetaDatenartVZApp(satz, tabellen, container.data(), nullptr);
    };
    const WertMap werte{{{"/Haus/Nr", {1, 1}}, "x"},  {{"/Haus/Ort", {1, 1}}, "A"}, {{"/Haus/Nr", {2, 1}}, "9"},
                        {{"/Haus/Ort", {2, 1}}, "B"}, {{"/Haus/Nr", {3, 1}}, "10"}, {{"/Haus/Ort", {3, 1}}, "C"},
                        {{"/Haus/Ort", {5, 1}}, "D"}};

    // Nr is a text field, so its values sort as 10, 9, x and take rows 1 to 3. The USB number is
    // the index value where that is a number (10, 9), none for x, and the row number 5 where Nr is
    // missing. Ort is then ordered by that number before the row.
    EXPECT_EQ(geordnet(werte, datenart("Nr")),
              (Texts{"Nr 1.1=10", "Nr 2.1=9", "Nr 3.1=x", "Ort 3.1=A", "Ort 5.1@5=D", "Ort 2.1@9=B", "Ort 1.1@10=C"}));
    EXPECT_EQ(geordnet({{{"/Haus/Ort", {5, 1}}, "D"}}, datenart("")), Texts{"Ort 5.1=D"}) << "no index field";
}

}  // namespace
}  // namespace ulvo::ozu2
