/*
 * Checks the store for field values, its path output and the collector of validation results.
 * Values are kept under their identifier, so iteration follows key order and not the order of
 * insertion. The collector does the opposite and keeps its records as they arrived.
 */
#include <memory>

#include <gtest/gtest.h>

#include "rules/core/meta/DatenImpl.h"
#include "rules/core/meta/ErgebnisFacade.h"

namespace olvernrules_48_0 {
namespace {

TEST(DatenImpl, KeepsTheFirstValueOfAnInstanceAndIteratesInKeyOrder) {
    const RtExternalIdentifier a("/A", {1}, ohneUsb), b("/B", {1}, ohneUsb), fehlt("/A", {2}, ohneUsb);
    DatenImpl daten;
    daten.addWert(b, "b");
    daten.addWert(a, "erster");
    daten.addWert(a, "zweiter");

    EXPECT_EQ(daten.getWert(&a), "erster");
    // A missing instance reads as an empty text, the same as a stored empty value would.
    EXPECT_EQ(daten.getWert(&fehlt), "");
    std::string gesehen;
    // The caller owns the iterator that createIterator returns, hence the unique_ptr.
    for (const std::unique_ptr<IDatenIterator> it{daten.createIterator()}; it->hasNext(); it->next()) {
        gesehen += it->getIdentifier()->getPfad() + "=" + it->getWert() + " ";
    }
    EXPECT_EQ(gesehen, "/A=erster /B=b ");
}

TEST(DatenImpl, PrintsInnerIndicesOnlyWhenEveryStepHasOne) {
    const struct {
        RtExternalIdentifier feld;
        const char* xpath;
    } cases[] = {
        {{"Person/Name", {2, 1}, ohneUsb}, "/[]/Person[2]/Name[1]"},
        {{"Person/Name", {2, 1}, 3}, "/[3]/Person[2]/Name[1]"},
        {{"A/B/C", {1, 2}, ohneUsb}, "/[]/A[1]/B[]/C[2]"},
        {{"A/B/C", {1, 2, 3}, ohneUsb}, "/[]/A[1]/B[2]/C[3]"},
        {{"/A/B", {4, 5}, 1}, "/[1]/[4]/A[]/B[5]"},
        {{"Name", {4, 5}, ohneUsb}, "/[]/Name[4]"},
        {{"A/B", {}, ohneUsb}, "/[]/A[]/B[]"},
    };
    // With fewer indices than steps, the first and last step get theirs and the inner ones stay
    // empty. A leading slash adds an empty first step, so {4, 5} on "/A/B" puts 4 there and 5 on
    // B.
    for (const auto& c : cases) EXPECT_EQ(DatenImpl().getXPath(&c.feld), c.xpath);
}

TEST(ErgebnisFacade, KeepsRecordsInOrderAndCountsAllOfThemAsErrors) {
    const RtExternalIdentifier feld("/A/B", {1, 2}, 3);
    ErgebnisFacade ergebnis;
    ergebnis.addInfo("r1", "c1", feld, "t1");
    ergebnis.addFehler("r2", "c2", feld, "t2");
    ergebnis.addHinweis("r3", "c3", feld, "t3");

    EXPECT_EQ(ergebnis.getAnzahlFehler(), 3);
    // The code does not restrict the count: c1 occurs once, yet all three records are counted.
    EXPECT_EQ(ergebnis.getAnzahl("c1"), 3);
    const auto& eintraege = ergebnis.getEintraege();
    EXPECT_EQ(eintraege[0].typ, ErgebnisEintrag::Typ::Info);
    EXPECT_EQ(eintraege[1].typ, ErgebnisEintrag::Typ::Fehler);
    EXPECT_EQ(eintraege[2].typ, ErgebnisEintrag::Typ::Hinweis);
    EXPECT_EQ(eintraege[1].regel + eintraege[1].code + eintraege[1].text, "r2c2t2");
    EXPECT_EQ(eintraege[1].feld, RtInternalIdentifier("/A/B", {1, 2}, 3));
}

}  // namespace
}  // namespace olvernrules_48_0
