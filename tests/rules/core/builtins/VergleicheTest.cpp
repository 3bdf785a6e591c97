/*
 * Checks the comparisons of single values: relations, patterns, membership in sets, categories and
 * predefined types. The first tests call static functions on ready-made values, the later ones
 * read fields inside a run. An answer of FALSE is an objection, and missing or undefined values
 * lead to UNKNOWN or TRUE instead. For the "nicht" comparisons this means that FALSE appears when
 * the relation holds.
 */
#include <gtest/gtest.h>

#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

using enum ValidType;
using enum Vergleichsoperator;
using Ctl = RuntimeController;

OZUString text(const char* wert) {
    return Ctl::makeString(wert);
}

TEST(Vergleiche, ObjectWhenTheRelationHolds) {
    const OZUDate tag = datum("2022-05-03");
    EXPECT_EQ(Ctl::nichtVergleicheZahl(KLEINER, zahl("1"), zahl("2")), FALSE);
    EXPECT_EQ(Ctl::nichtVergleicheDatum(GROESSER, datum("2022-05-04"), tag), FALSE);
    EXPECT_EQ(Ctl::nichtVergleicheDatum(GROESSER, tag, tag), TRUE);
    // Both sides carry the same instant, but one is marked empty, so the objection is open instead
    // of firm. An undefined side, two checks further down, gives no objection at all.
    EXPECT_EQ(Ctl::nichtVergleicheDatum(GLEICH, tag, tag.alsLeer()), UNKNOWN);
    EXPECT_EQ(Ctl::nichtVergleicheDatum(UNGLEICH, tag, OZUDate::LEER), TRUE);
    EXPECT_EQ(Ctl::nichtVergleicheDatum(GLEICH, OZUDate(tag.getZeitpunkt(), false, true), tag), TRUE);

    EXPECT_EQ(Ctl::nichtVergleicheString(UNGLEICH, text("a"), text("b")), FALSE);
    EXPECT_EQ(Ctl::nichtVergleicheString(GLEICH, text("a"), "b"), TRUE);
    EXPECT_EQ(Ctl::nichtVergleicheString(GLEICH, "a", text("a")), FALSE);
    // The flagged strings still carry "a", which differs from "b"; judged by the text alone these
    // checks would yield FALSE.
    for (const OZUString& ohneWert : {OZUString("a", true, false), OZUString("a", false, true)}) {
        EXPECT_EQ(Ctl::nichtVergleicheString(UNGLEICH, ohneWert, text("b")), TRUE);
        EXPECT_EQ(Ctl::nichtVergleicheString(UNGLEICH, text("b"), ohneWert), TRUE);
        EXPECT_EQ(Ctl::nichtVergleicheString(UNGLEICH, "b", ohneWert), TRUE);
    }
    // Strings have no order here: asking for "less than" is an error, not an answer.
    EXPECT_THROW(Ctl::nichtVergleicheString(KLEINER, text("a"), text("b")), std::runtime_error);
}

TEST(Vergleiche, APatternMustMatchTheWholeText) {
    EXPECT_EQ(Ctl::pruefeMuster(PASST_ZU_MUSTER, text("123"), "[0-9]+"), TRUE);
    // The digits in front match, but the trailing "a" does not, and a partial match is not enough.
    EXPECT_EQ(Ctl::pruefeMuster(PASST_ZU_MUSTER, text("123a"), "[0-9]+"), FALSE);
    // UNGLEICH turns the answer round: a full match is now the objection.
    EXPECT_EQ(Ctl::pruefeMuster(UNGLEICH, text("123"), "[0-9]+"), FALSE);
    EXPECT_EQ(Ctl::pruefeMuster(UNGLEICH, text("123a"), "[0-9]+"), TRUE);
    EXPECT_EQ(Ctl::pruefeMuster(PASST_ZU_MUSTER, OZUString::LEER, "[0-9]+"), TRUE);
    // A pattern that cannot be parsed raises an exception and gives no verdict.
    EXPECT_THROW(Ctl::pruefeMuster(PASST_ZU_MUSTER, text("1"), "("), std::runtime_error);
}

// One table row for a lookup, shared by numbers and texts; Wert needs an ordering because the
// members are kept in a std::set.
template <typename Wert>
struct MengenFall {
    const char* referenz;
    std::set<Wert> menge;
    ValidType enthalten;
    ValidType nichtEnthalten;
};

TEST(Vergleiche, LookANumberUpByItsValue) {
    // The field text "5.00" is found as the number 5. In the third row the member is also 5 but
    // flagged, so it is neither a hit nor a firm miss. The last row reads a field without a value:
    // even a set holding 0 draws no objection in either direction.
    const MengenFall<OZURationalNumber> cases[] = {
        {"Summe@-2@1@1", {zahl("4"), zahl("5")}, TRUE, FALSE},
        {"Summe@-2@1@1", {zahl("4")}, FALSE, TRUE},
        {"Summe@-2@1@1", {{5, false, true, false, false}}, UNKNOWN, TRUE},
        {"Summe@-2@1@1", {OZURationalNumber::UNDEFINIERT}, TRUE, TRUE},
        {"Quote@-2@1@1", {zahl("0")}, TRUE, TRUE},
    };
    Regellauf().zeilen("Summe", {"5.00"}).voll([&](auto& ctl) {
        for (const auto& c : cases) {
            EXPECT_EQ(ctl.zahlEnthalten(kopf(), feld(c.referenz), c.menge), c.enthalten) << &c - cases;
            EXPECT_EQ(ctl.zahlNichtEnthalten(kopf(), feld(c.referenz), c.menge), c.nichtEnthalten) << &c - cases;
        }
    });
}

TEST(Vergleiche, LookATextUp) {
    // Texts are compared with regard to case, so "meier" is not "Meier". The third and fourth sets
    // hold nothing but flagged members: neither leads to a firm objection, but the one yields
    // UNKNOWN and the other TRUE.
    const MengenFall<OZUString> cases[] = {
        {"Name@-2@1@1", {text("Meier"), OZUString::LEER}, TRUE, FALSE},
        {"Name@-2@1@1", {text("meier")}, FALSE, TRUE},
        {"Name@-2@1@1", {OZUString::LEER, {"a", false, true}}, UNKNOWN, TRUE},
        {"Name@-2@1@1", {OZUString::UNDEFINIERT, {"a", true, false}}, TRUE, TRUE},
        {"Ort@-2@1@1", {OZUString::LEER}, TRUE, TRUE},
    };
    Regellauf().zeilen("Name", {"Meier"}).voll([&](auto& ctl) {
        for (const auto& c : cases) {
            EXPECT_EQ(ctl.textEnthalten(kopf(), feld(c.referenz), c.menge), c.enthalten) << &c - cases;
            EXPECT_EQ(ctl.textNichtEnthalten(kopf(), feld(c.referenz), c.menge), c.nichtEnthalten) << &c - cases;
        }
    });
}

TEST(Vergleiche, TestTheCategoryOfAnEnumerationValue) {
    Regellauf().zeilen("Land", {"CH"}).zeilen("Summe", {"1.00"}).voll([](auto& ctl) {
        const Templates land = felder({"Land@-2@1@1"});
        EXPECT_EQ(ctl.wertInKategorien(kopf(), land, {text("EFTA")}), TRUE);
        EXPECT_EQ(ctl.wertInKategorien(kopf(), land, {text("EU")}), FALSE);
        // An empty category draws no objection, and neither does the field without a value in the
        // next check. A field that is no enumeration is an error.
        EXPECT_EQ(ctl.wertInKategorien(kopf(), land, {OZUString::LEER}), TRUE);
        EXPECT_EQ(ctl.wertInKategorien(kopf(), felder({"Farbe@-2@1@1"}), {text("warm")}), TRUE);
        EXPECT_THROW(ctl.wertInKategorien(kopf(), felder({"Summe@-2@1@1"}), {text("EU")}), std::runtime_error);
    });
}

TEST(Vergleiche, TestAnyFieldAsAPredefinedType) {
    // The two account numbers differ in their check digits, 89 against 88, which makes the second
    // one invalid. Row 3 has no value, so neither question objects to it.
    const struct {
        const char* referenz;
        ValidType gueltig;
        ValidType ungueltig;
    } cases[] = {{"Notiz@-2@1@1", TRUE, FALSE}, {"Notiz@-2@1@2", FALSE, TRUE}, {"Notiz@-2@1@3", TRUE, TRUE}};
    Regellauf lauf;
    lauf.zeilen("Notiz", {"DE89370400440532013000", "DE88370400440532013000"}).voll([&](auto& ctl) {
        for (const auto& c : cases) {
            EXPECT_EQ(ctl.istGueltigVordefiniert(kopf(), feld(c.referenz), "IBAN"), c.gueltig) << c.referenz;
            EXPECT_EQ(ctl.istUngueltigVordefiniert(kopf(), feld(c.referenz), "IBAN"), c.ungueltig) << c.referenz;
        }
        const std::string unbekannt = "Der vordefinierte Feldtyp 'Unbekannt' wird nicht unterstuetzt.";
        EXPECT_EQ(thrownMessage([&] { ctl.istGueltigVordefiniert(kopf(), feld("Notiz@-2@1@1"), "Unbekannt"); }),
                  unbekannt);
        EXPECT_EQ(thrownMessage([&] { ctl.istUngueltigVordefiniert(kopf(), feld("Notiz@-2@1@1"), "Unbekannt"); }),
                  unbekannt);
    });
    // Trying a value as another type must leave no finding in the result of the run, not even for
    // the invalid row.
    EXPECT_EQ(lauf.ergebnis.befunde, std::vector<Befund>{});
}

}  // namespace
}  // namespace olvernrules_48_0::test
