/*
 * Exercises the payload blocks: storing values under identifiers, copying and comparing blocks,
 * dumping them, and reaching values through XPath mappings or a wrapper. Most checks write a few
 * values and then compare the block's full iteration as "path=value" texts, which shows order and
 * content at once. Indices and USB are missing from these texts, so entries of the same path are
 * told apart by their values.
 */
#include <gtest/gtest.h>

#include "comp/ulvoozu2/payload/OZUDaten.h"
#include "comp/ulvoozu2/payload/OZUDatenWrapper.h"
#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"
#include "comp/ulvoozu2/payload/OzuMappedDaten.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/rules/Musterart.h"

namespace ulvo::ozu2 {
namespace {

using olvernrules_48_0::test::musterart;
using test::Texts;

// Takes ownership of the raw pointer that the create methods return and deletes it after the last
// entry.
template <typename Iterator>
Texts eintraege(Iterator* iterator) {
    Texts texte;
    for (const std::unique_ptr<Iterator> it{iterator}; it->hasNext(); it->next()) {
        texte.push_back(it->getIdentifier()->getPfad() + '=' + it->getWert());
    }
    return texte;
}

// Taking a reference lets callers pass a braced identifier; the temporary lives until the call
// returns, long enough for the pointer handed on.
std::string wert(const OZUDaten& daten, const OZUIdentifier& feld) {
    return daten.getWert(&feld);
}

// Entries sort by path, then USB, then indices. Both "/B" entries with the default USB therefore
// come before the one with USB 1, although its indices {1, 1} are smaller than {1, 2}.
TEST(OZUDaten, AddReplacesInsertKeepsAndIterationFollowsTheKeys) {
    OZUDaten daten("Name");
    daten.addWert(OZUIdentifier("/B", {1, 2}), "alt");
    daten.addWert(OZUIdentifier("/B", {1, 2}), "neu");
    daten.addWert(OZUIdentifier("/B", {1, 1}, 1), "usb");
    EXPECT_TRUE(daten.insertWert(OZUIdentifier("/A", false), "erster"));
    EXPECT_FALSE(daten.insertWert(OZUIdentifier("/A", false), "zweiter"));
    // Same path and indices as the "usb" entry but the default USB, so this is a separate entry
    // and replaces nothing.
    daten.addWert(OZUIdentifier("/B", {1, 1}), "");

    const Texts erwartet{"/A=erster", "/B=", "/B=neu", "/B=usb"};
    EXPECT_EQ(eintraege(daten.createIterator()), erwartet);
    EXPECT_EQ(eintraege(daten.createPrintIterator()), erwartet);
    EXPECT_EQ(wert(daten, {"/B", {1, 2}}), "neu");
    EXPECT_EQ(wert(daten, {"/B", {1, 3}}), "");
    // getWert gives an empty text for a stored empty value and for a missing one; only hatWert
    // tells them apart.
    EXPECT_TRUE(daten.hatWert(OZUIdentifier("/B", {1, 1})));
    EXPECT_FALSE(daten.hatWert(OZUIdentifier("/B", {1, 3})));

    const OZUIdentifier feld("/A", {1});
    // Without a mapping the path is the block's name followed by the indexed path.
    EXPECT_EQ(daten.getXPath(&feld), "Name/A[1]");
    EXPECT_EQ(daten.getXPath(nullptr) + daten.getWert(nullptr), "");
}

// One copy and the original are changed while the other copy is left alone, so a write leaking in
// either direction shows up in one of the lists. The Suda data have to be separated in the same
// way.
TEST(OZUDaten, ACopyAndItsOriginalDoNotSeeEachOthersWrites) {
    const OZUIdentifier feld("/A", false);
    OZUDaten original("");
    original.addWert(feld, "1");
    original.getSudaDaten().setWert(feld, "suda");
    OZUDaten geaendert = original;
    const OZUDaten unberuehrt = original;

    geaendert.insertWert(OZUIdentifier("/B", false), "2");
    geaendert.getSudaDaten().setWert(feld, "anders");
    original.addWert(feld, "3");

    EXPECT_EQ(eintraege(original.createIterator()), Texts{"/A=3"});
    EXPECT_EQ(eintraege(geaendert.createIterator()), (Texts{"/A=1", "/B=2"}));
    EXPECT_EQ(eintraege(unberuehrt.createIterator()), Texts{"/A=1"});
    EXPECT_EQ(eintraege(original.getSudaDaten().createIterator()), Texts{"/A=suda"});
}

// Texts and Suda data may differ between equal blocks. Name, header data such as the supplier, and
// values may not.
TEST(OZUDaten, EqualityCoversNameHeaderAndValuesOnly) {
    OZUDaten a("");
    OZUDaten b("");
    b.addText("Info");
    b.getSudaDaten().setName("Suda");
    // Makes sure that the Suda data really differ, or the next check would prove nothing.
    EXPECT_FALSE(b.getSudaDaten().isLeer());
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == OZUDaten("anders"));

    b.setDatenLieferant("x");
    EXPECT_FALSE(a == b);
    // Removes the supplier difference, so that the following inequality can only come from the
    // added value.
    a = b;
    // Even an empty value under the default identifier counts as an entry.
    b.addWert(OZUIdentifier(), "");
    EXPECT_FALSE(a == b);
}

// The dump may show path, indices and USB, but the stored "geheim" must not appear. Access is
// zero-based and throws past the end, while the log counts the blocks from 1.
TEST(OZUNutzdatenListe, DumpsIdentifiersButNoValues) {
    test::FakeHost host;
    OZUNutzdatenListe liste;
    liste.add(std::make_unique<OZUDaten>(""));
    liste.add(std::make_unique<OZUErklDaten>());
    liste.at(0)->addWert(OZUIdentifier("/A/Freischaltcode", {1, 2}), "geheim");
    EXPECT_THROW(liste.at(2), std::out_of_range);

    liste.dump();
    EXPECT_EQ(host.log, (test::LogLines{
                            {2, "OZUNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen:"},
                            {1, "OZUNutzdatenListe  - 1. Nutzdatensatz:"},
                            {1, "OZUDaten  Nutzdaten mit 1 Feldern."},
                            {1, "OZUDaten  /A/Freischaltcode (1, 2), Usb: -2, Index Lieferung: DEFAULT"},
                            {1, "OZUNutzdatenListe  - 2. Nutzdatensatz:"},
                            {2, "OZUErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten"},
                            {1, "OZUDaten  Nutzdaten mit 0 Feldern."},
                        }));
}

// Each block works on its own copy of the mapping: the pair added to one block after construction
// is unknown to the other and to the original.
TEST(OzuMappedDaten, StoresAndNamesFieldsThroughAMappingOfItsOwn) {
    XPathMapping mapping(nullptr);
    // %2 stands for the second index, so Tag[3] is stored under {1, 3}.
    mapping.addMapping("/X[1]/Tag[%2]", "/Kopf/Tag");
    OzuMappedDaten block(mapping);
    OzuMappedDaten anderer(mapping);
    EXPECT_TRUE(block.addMapping("/X[1]/Name[1]", "/Kopf/Name"));

    EXPECT_TRUE(block.addWertZuXPath("/X[1]/Tag[3]", "alt"));
    // The same XPath leads to the same identifier, so the second write replaces the first.
    EXPECT_TRUE(block.addWertZuXPath("/X[1]/Tag[3]", "neu"));
    EXPECT_TRUE(block.addWertZuXPath("/X[1]/Name[1]", "n"));
    EXPECT_FALSE(anderer.addWertZuXPath("/X[1]/Name[1]", "n"));
    EXPECT_EQ(eintraege(block.createIterator()), (Texts{"/Kopf/Name=n", "/Kopf/Tag=neu"}));
    EXPECT_EQ(eintraege(anderer.createIterator()), Texts{});

    const OZUIdentifier name("/Kopf/Name", false);
    EXPECT_EQ(block.getXPath(&name), "/X[1]/Name[1]");
    // Without a matching pair the name falls back to the plain path, with no indices.
    EXPECT_EQ(anderer.getXPath(&name), "/Kopf/Name");
}

// The setters store header data as ordinary values under fixed identifiers, so getID and getWert
// read the same entry.
TEST(OZUErklDaten, KeepsVorsatzdatenAsValuesAndOnePrivateNumberPerField) {
    const OZUIdentifier id("/Vorsatzdat/Vorsatzdaten/ID", {1, 1});
    OZUErklDaten daten;
    daten.setID("4711");
    EXPECT_EQ(daten.getWert(&id), "4711");
    EXPECT_EQ(daten.getID(), "4711");
    EXPECT_EQ(daten.getIDEhefrau(), "");
    // This block names a field by its short form: last step, first index and last index.
    EXPECT_EQ(daten.getXPath(&id), "ID/1.1");

    daten.setzePrivateKennnummer(id, "erste");
    EXPECT_EQ(thrownMessage<PrivateKennnummerFehler>([&] { daten.setzePrivateKennnummer(id, "zweite"); }),
              "Unter /Vorsatzdat/Vorsatzdaten/ID ist bereits eine private Kennnummer hinterlegt worden");
    // The refused second number has not overwritten the first.
    EXPECT_EQ(daten.getWeiterenWert(&id), "erste");

    // Unlike private numbers, additional values may pile up under one field.
    daten.setzeZusatzWert(id, "a");
    daten.setzeZusatzWert(id, "b");
    EXPECT_EQ(daten.getZusatzWerte().count(id), 2U);
}

// The wrapper reads through to the block, so values set after its construction are visible.
// Writing through it is refused.
TEST(OZUDatenWrapper, FillsContainersAndReadsTheRestFromTheBlock) {
    const OZUIdentifier name("/Kopf/Name", false);
    XPathMapping mapping(nullptr);
    mapping.addMapping("/X[1]", "/Kopf/Name");
    OzuMappedDaten block(mapping);
    OZUDatenWrapper wrapper(block, &musterart());
    block.addWert(name, "Muster");
    block.setNutzdatenTicket("T1");

    // Nothing is stored for this container; the wrapper itself answers "x". The iteration below
    // does not list it.
    EXPECT_EQ(wert(wrapper, {"/Kopf/Posten", {1, 4}}), "x");
    EXPECT_EQ(wrapper.getWert(&name), "Muster");
    EXPECT_EQ(wrapper.getWert(nullptr), "");
    EXPECT_EQ(eintraege(wrapper.createIterator()), Texts{"/Kopf/Name=Muster"});
    EXPECT_EQ(wrapper.getNutzdatenTicket(), "T1");
    // The block's mapping to "/X[1]" is not used here; the path is built from the field itself.
    EXPECT_EQ(wrapper.getXPath(&name), "/Kopf[1]/Name[1]");
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { wrapper.addWert(name, ""); }),
              "Die Methode 'addWert()' wird vom OZUDatenWrapper nicht unterstuetzt");
}

}  // namespace
}  // namespace ulvo::ozu2
