/*
 * Checks the translation between the copy numbers found in the data and a consecutive numbering.
 * Without an index field, numbers follow the order in which copies first appear; with one, copies
 * having equal index values share a number across groups. Assigning a number can extend the
 * mapping, so the order of the calls matters.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/core/iteration/UsbNummernAbbildung.h"
#include "tests/support/rules/Instanzen.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {
namespace {

RtInternalIdentifier quelle(int anlage, int usb) {
    return instanz("Quelle", {anlage, 1}, usb);
}

TEST(UsbNummernAbbildung, NumbersInTheOrderOfArrivalAcrossAllForms) {
    UsbNummernAbbildung abbildung(musterValidierung());
    // The repeated 5 gets no second number: 5 becomes 1 and 9 becomes 2.
    for (const int usb : {5, 9, 5}) abbildung.registriere(quelle(1, usb), "x");
    EXPECT_EQ(abbildung.vergebeNummer(quelle(1, 5)), 1);
    EXPECT_EQ(abbildung.vergebeNummer(instanz("Zuschlag", {1, 1}, 9)), 2);
    // An unregistered copy is numbered on request, so 7 takes 3 and number 4 remains unassigned
    // for the checks below.
    EXPECT_EQ(abbildung.vergebeNummer(quelle(1, 7)), 3);
    // Name lies outside the numbered forms, so its 8 comes back unchanged.
    EXPECT_EQ(abbildung.vergebeNummer(instanz("Name", {1, 1}, 8)), 8);
    EXPECT_EQ(abbildung.getExterneNummer(quelle(1, 2)), 9);
    // For an unassigned number the identifier lookup falls back to 1, but the text lookup to 0.
    EXPECT_EQ(abbildung.getExterneNummer(quelle(1, 4)), 1);
    EXPECT_EQ(abbildung.getExterneNummerText(3), "7");
    EXPECT_EQ(abbildung.getExterneNummerText(4), "0");
    for (const int markierung : {0, -2}) {
        EXPECT_EQ(abbildung.vergebeNummer(quelle(1, markierung)), markierung);
        EXPECT_EQ(abbildung.getExterneNummer(quelle(1, markierung)), markierung);
    }
    EXPECT_FALSE(abbildung.hatNeueNummernJeGruppe());
}

struct UsbNummernJeGruppe : testing::Test {
    UsbNummernJeGruppe() {
        abbildung.registriere(instanz("AnlageNr", {1, 1}, 1), "40");
        abbildung.registriere(instanz("AnlageNr", {1, 1}, 2), "30");
        abbildung.registriere(instanz("AnlageNr", {2, 1}, 4), "30");
        abbildung.registriere(quelle(2, 3), "kein Indexfeld");
    }

    // Initialized before the constructor body runs, so the registrations there already find the
    // index field.
    UsbNummernAbbildung abbildung{musterValidierung(Variante::MitUsbIndexFeld)};
};

TEST_F(UsbNummernJeGruppe, CopiesWithEqualIndexFieldsShareANumber) {
    EXPECT_EQ(abbildung.vergebeNummer(quelle(1, 2)), 2);
    EXPECT_EQ(abbildung.vergebeNummer(quelle(2, 4)), 2);
    EXPECT_EQ(abbildung.vergebeNummer(quelle(0, 1)), 1);
    EXPECT_EQ(abbildung.getExterneNummer(quelle(2, 2)), 4);
    // Group 3 has no copy with the value behind number 2, so the answer is 1. In group 2 the same
    // number leads to copy 4.
    EXPECT_EQ(abbildung.getExterneNummer(quelle(3, 2)), 1);
    EXPECT_EQ(abbildung.getExterneNummerText(2), "30");
    EXPECT_FALSE(abbildung.hatNeueNummernJeGruppe());
}

TEST_F(UsbNummernJeGruppe, ACopyWithoutIndexFieldGetsANumberOfItsOwn) {
    // Copy 3 was registered only through Quelle, so it has no index value and takes the next
    // number after those for 40 and 30.
    EXPECT_EQ(abbildung.vergebeNummer(quelle(2, 3)), 3);
    EXPECT_EQ(abbildung.getExterneNummer(quelle(2, 3)), 3);
    EXPECT_TRUE(abbildung.hatNeueNummernJeGruppe());
}

TEST_F(UsbNummernJeGruppe, ARepeatedIndexValueIsNoted) {
    abbildung.registriere(instanz("AnlageNr", {1, 1}, 3), "40");
    EXPECT_TRUE(abbildung.hatNeueNummernJeGruppe());
    // The first copy with the value 40 stays the answer for number 1; copy 3 does not replace it.
    EXPECT_EQ(abbildung.getExterneNummer(quelle(1, 1)), 1);
    // Index values are converted to numbers, unlike the text that the fixture registers for
    // Quelle.
    EXPECT_THROW(abbildung.registriere(instanz("AnlageNr", {3, 1}, 1), "x"), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace olvernrules_48_0::test
