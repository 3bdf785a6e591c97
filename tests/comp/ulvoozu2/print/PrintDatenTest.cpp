/*
 * Checks how PrintDaten answers questions about one data block for the print: values, XPaths,
 * field types, formats and SbKz. The fixture fills the block and druckdaten() lays a new
 * PrintDaten over it; where a validator is passed, rows are found under their re-keyed indices,
 * not under those they were set with. The tests share the block with the PrintDaten, so what a
 * test changes in it afterwards shows in the answers. The last test puts the data set service on
 * top and reads the same row through it.
 */
#include <gtest/gtest.h>

#include "comp/ulvoozu2/print/AbortPrintException.h"
#include "comp/ulvoozu2/print/PrintDaten.h"
#include "host/api/print/DataSetServiceULvODataImpl.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/rules/MetaValidator.h"

namespace ulvo::ozu2 {
namespace {

using namespace olvernrules_48_0::test;
using test::LogLines;

class PrintDatenTest : public testing::Test {
protected:
    PrintDatenTest() {
        // Miete is set in row 3 with row 2 left free, so that the re-keying has something to move:
        // its Betrag goes from {1, 3, 1} to {1, 2, 1}.
        block.setWerte({{name, "Meier"},
                        {summe, "1,50"},
                        {{"/Kopf/Posten/Art", {1, 1, 1}}, "Lohn"},
                        {{"/Kopf/Posten/Art", {1, 3, 1}}, "Miete"},
                        {{"/Kopf/Posten/Betrag", {1, 3, 1}}, "20"}});
    }

    PrintDaten druckdaten() { return {block, 0, 1, &validator, nullptr, "", nullptr}; }

    const OZUIdentifier name{"/Kopf/Name", {1, 1}};
    const OZUIdentifier summe{"/Kopf/Summe", {1, 1}};
    /// Where the Miete row is after the re-keying.
    const OZUIdentifier betrag{"/Kopf/Posten/Betrag", {1, 2, 1}};
    test::FakeHost host;
    MetaValidator validator;
    OZUDaten block{"/Muster"};
};

TEST_F(PrintDatenTest, AnswersFromTheReKeyedBlockAndItsMetaData) {
    const PrintDaten daten = druckdaten();
    const OZUIdentifier tag("/Kopf/Tag", {1, 1});
    EXPECT_EQ(daten.getWert(&betrag), "20");
    EXPECT_EQ(daten.getXPath(&betrag), "/Muster/Kopf[1]/Posten[2]/Betrag[1]");
    // Tag has no value in the block, so field type and format must come from the meta data alone.
    EXPECT_EQ(daten.getFeldtyp(&tag), "Datum");
    EXPECT_EQ(daten.getFormat(&tag), "TT.MM.JJJJ");
    EXPECT_EQ(daten.getFormat(&name), "");
    EXPECT_EQ(daten.getNachkommastellen(&summe), 2);
    // -1 is the answer for a field that has meta data but no decimal places; a field without meta
    // data gives 0.
    EXPECT_EQ(daten.getNachkommastellen(&name), -1);
    EXPECT_EQ(daten.getSonderdruck(&name), "");
    EXPECT_FALSE(daten.isErsteSeiteFeld(&name));
    EXPECT_EQ(host.log, LogLines{});

    EXPECT_FALSE(daten.hasSudaDaten());
    // Set after daten was built: PrintDaten must look into the block itself, not into a copy taken
    // at construction.
    block.getSudaDaten().setWert(name, "Suda");
    EXPECT_TRUE(daten.hasSudaDaten());
    EXPECT_EQ(daten.getSudaWert(&name), "Suda");
}

TEST_F(PrintDatenTest, ReportsAFieldWithoutMetaDataUnlessItIsInternal) {
    const OZUIdentifier fremd("/Fremd", {1});
    const OZUIdentifier intern("/_intern", {1});
    EXPECT_EQ(druckdaten().getNachkommastellen(&fremd), 0);
    EXPECT_EQ(druckdaten().getFeldtyp(&intern), "");
    EXPECT_EQ(host.log, (LogLines{{3, "Meta-Informationen zum Feld /Fremd nicht gefunden"}}));
}

TEST_F(PrintDatenTest, HasNoMetaDataWithoutAValidator) {
    const PrintDaten daten(block, 0, 1, nullptr, nullptr, "", nullptr);
    // Preset so that a failed lookup can be seen to leave the output argument alone.
    std::string pfad = "alt";
    EXPECT_FALSE(daten.getPfadName("Name", pfad));
    EXPECT_EQ(pfad, "alt");
    EXPECT_FALSE(daten.isK58TR());
    EXPECT_EQ(daten.getFeldtyp(&name), "");
    EXPECT_EQ(daten.getWert(&name), "Meier");
    // Without meta data no row moves: the amount is still in row 3, and row 2 is empty.
    EXPECT_EQ(daten.getWert(&betrag), "");
}

TEST_F(PrintDatenTest, SelectsTheSbKzByRowOrIndexValue) {
    PrintDaten daten = druckdaten();
    const OZUIdentifier anzahl("/Kopf/Anzahl", {1, 3});
    EXPECT_EQ(daten.getSbKz(&anzahl), "103");
    EXPECT_EQ(daten.getSbKz(&betrag), "202");
    EXPECT_EQ(daten.getSbKzErsterTeil(&betrag), "20");

    daten.setOhneSbKz(true);
    EXPECT_EQ(daten.getSbKz(&betrag) + daten.getSbKzErsterTeil(&betrag), "");
}

// An undefined key and a field without enumeration both give the raw value back; the log tells
// them apart, at level 3 and level 2.
TEST_F(PrintDatenTest, DisplaysEnumerationValuesOnly) {
    const PrintDaten daten = druckdaten();
    EXPECT_EQ(daten.getOberflaechenwert("/Kopf/Farbe", "gelb"), "Gelb");
    EXPECT_EQ(daten.getOberflaechenwert("/Kopf/Farbe", "lila"), "lila");
    EXPECT_EQ(daten.getOberflaechenwert("/Kopf/Name", "gelb"), "gelb");
    EXPECT_EQ(host.log, (LogLines{{3, "Schluesselwert 'lila' ist fuer /Kopf/Farbe nicht definiert"},
                                  {2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: /Kopf/Name"}}));
}

// By default the probe is {1, 1}, which fits /Kopf/Name but not Art with its three indices. For
// K58TR it has one index per path step: {1, 1, 1} finds Art, while a bare Name is probed with {1}
// and not found.
TEST_F(PrintDatenTest, ProbesTheFirstInstanceWithTwoIndicesOrOnePerStep) {
    EXPECT_TRUE(druckdaten().hasFeld("/Kopf/Name"));
    EXPECT_FALSE(druckdaten().hasFeld("/Kopf/Posten/Art"));

    validator.meta = &musterart(Variante::K58TR);
    const PrintDaten daten = druckdaten();
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> it;
    EXPECT_FALSE(daten.hasFeld("Name"));
    // Betrag exists in row 2 only, so there is no first instance to start from.
    EXPECT_FALSE(daten.createIteratorAb("/Kopf/Posten/Betrag", it));
    ASSERT_TRUE(daten.createIteratorAb("/Kopf/Posten/Art", it));
    test::Texts rest;
    for (; it->hasNext(); it->next()) rest.push_back(it->getWert());
    EXPECT_EQ(rest, (test::Texts{"Lohn", "Miete", "20", "1,50"}));
}

TEST_F(PrintDatenTest, FindsAValueByTheNameOfItsField) {
    const PrintDaten daten = druckdaten();
    // Art has a value in two rows and the first is taken, so it is the field name that has to be
    // unique, not the row.
    EXPECT_EQ(daten.getFeldWertEindeutig("Art"), "Lohn");
    EXPECT_EQ(daten.getFeldWertEindeutig("Kuerzel"), "");
    EXPECT_EQ(thrownMessage<print2::AbortPrintException>([&] { daten.getFeldWertEindeutig("Fremd"); }),
              "Feld \"Fremd\" ist nicht in Daten vorhanden oder ist nicht eindeutig.");
}

TEST_F(PrintDatenTest, ServesTheDataSetServiceOfTheHost) {
    PrintDaten daten = druckdaten();
    // The service gets the address of daten, which is declared first and so outlives it.
    const print2::DataSetServiceULvODataImpl dienst(&daten);
    print2::BaseIntrusivePtr<print2::DataField> feld;
    EXPECT_FALSE(dienst.getDataField("Fremd", feld));
    EXPECT_FALSE(dienst.getDataField("Kuerzel", feld));

    ASSERT_TRUE(dienst.getDataField("Betrag", feld));
    EXPECT_EQ(feld->getWert(), "20");
    const auto item = dynamic_cast<print2::DataItemDataField&>(*feld).getDataItem();
    EXPECT_EQ(item->getKennung(), "/Muster/Kopf[1]/Posten[2]/Betrag[1]");
    EXPECT_EQ(item->getSachbereich(), "20");
    EXPECT_FALSE(item->hatUsb());
}

}  // namespace
}  // namespace ulvo::ozu2
