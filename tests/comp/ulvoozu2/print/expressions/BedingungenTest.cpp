/*
 * Checks the conditions that decide during a print whether a part of the document applies. Each
 * test sets global variables or the current data item in the shared print state, evaluates a
 * condition and compares the answer, mostly together with the log. A condition that lacks its data
 * answers false, but one that lacks the global variables altogether ends the print with an
 * exception.
 */
#include "comp/ulvoozu2/print/expressions/Bedingung_istVorschau.h"
#include "comp/ulvoozu2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "host/api/print/PrintContext.h"
#include "host/api/print/PrintException.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/host/PrintStateFixture.h"

namespace ulvo::print2 {
namespace {

using test::Texts;
using Bedingungen = test::PrintStateFixture;

BaseIntrusivePtr<DataItem> item(DataItem::Angaben angaben) {
    return makeObject<DataItem>(std::move(angaben));
}

TEST_F(Bedingungen, TellOwnRecordsFromPreviews) {
    // The first answer is true only for a signed client print in mode 2 whose type is not FZD. The
    // second is true in the modes other than 2 for client and unbekannt, but neither for server
    // nor for FZD.
    const struct {
        const char* betrieb;
        const char* typ;
        int modus;
        const char* signiert;
        bool nichtFuerFA;
        bool vorschau;
    } cases[] = {
        {"client", "", 2, "ja", true, false},         {"client", "", 2, "nein", false, false},
        {"client", "", 1, "ja", false, true},         {"client", "", 3, "nein", false, true},
        {"unbekannt", "", 1, "ja", false, true},      {"unbekannt", "", 2, "ja", false, false},
        {"server", "", 1, "ja", false, false},        {"server", "", 2, "ja", false, false},
        {"client", "FZD", 1, "ja", false, false},     {"client", "FZD", 2, "ja", false, false},
        {"client", "FZDoMStB", 2, "ja", true, false}, {"", "", 0, "", false, false},
    };
    for (const auto& c : cases) {
        // Puts the index of the row into a failure message, as the rows have no names.
        SCOPED_TRACE(&c - cases);
        global->setStringVariable("export.ulvoprint.betriebsmodus", c.betrieb);
        global->setStringVariable("export.dokument.typ", c.typ);
        global->setIntVariable(getULVOPRINT2_CONTEXT_PRINT_MODE(), c.modus);
        global->setStringVariable("export.steuerfall.istSigniert", c.signiert);
        EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(&state), c.nichtFuerFA);
        EXPECT_EQ(Bedingung_istVorschau().evaluate(&state), c.vorschau);
    }
}

TEST_F(Bedingungen, EndThePrintWithoutGlobalVariables) {
    // A state of its own, because the one in the fixture already holds global variables.
    FormatState leer;
    EXPECT_EQ(thrownMessage<PrintException>([&] { Bedingung_nichtFuerFABestimmt().evaluate(&leer); }),
              "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.");
    EXPECT_EQ(host.logged(4), Texts{"Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - "
                                    "Bedingung wird ignoriert!"});
    EXPECT_THROW(Bedingung_istVorschau().evaluate(&leer), PrintException);
}

TEST_F(Bedingungen, JudgeKennzahlAndMziOfAnItem) {
    EXPECT_FALSE(Basic_Bedingung::pruefeKennzahlVorhanden(&state, nullptr));
    EXPECT_FALSE(Basic_Bedingung::pruefeKennzahlVorhanden(&state, item({})));
    EXPECT_TRUE(Basic_Bedingung::pruefeKennzahlVorhanden(&state, item({.kennzahl = "101"})));
    EXPECT_FALSE(Basic_Bedingung::pruefeMziIstEins(&state, item({})));
    EXPECT_FALSE(Basic_Bedingung::pruefeMziIstEins(&state, item({.mzi = 2})));
    EXPECT_TRUE(Basic_Bedingung::pruefeMziIstEins(&state, item({.mzi = 1})));
    // Six calls leave four lines: two of the four refusals log nothing at this level.
    EXPECT_EQ(host.logged(1), (Texts{"keine Daten vorhanden", "eine kennzahl vorhanden ", "kein Mzi", "Mzi ist 1"}));
}

TEST_F(Bedingungen, SeeAUsbNumberOnlyInDocumentsThatPrintThem) {
    const auto mitUsb = item({.hatUsb = true});
    // Asked before a document type is set, so the refusal comes from the item and is logged as
    // such.
    EXPECT_FALSE(Basic_Bedingung::pruefeHatUsb(&state, item({})));
    for (const std::string typ : {"FZD", "FZDoMStB", "KEeU", "KE"}) {
        global->setStringVariable("export.dokument.typ", typ);
        EXPECT_EQ(Basic_Bedingung::pruefeHatUsb(&state, mitUsb), typ == "KE") << typ;
    }
    // One line for the item without USB and one for KE. The other three types refuse without a
    // line at this level, although the item has a USB number.
    EXPECT_EQ(host.logged(1), (Texts{"hat kein USB", "hat USB"}));

    // A service that is not the expected one counts as missing: the condition logs this and
    // answers false instead of throwing.
    setService(makeObject<util::AbstractService>());
    EXPECT_FALSE(Basic_Bedingung::pruefeHatUsb(&state, mitUsb));
    EXPECT_TRUE(host.hasLogged("zum Zugriff auf ULvOData nicht auffinden - Bedingung wird ignoriert"));
}

TEST_F(Bedingungen, NoticeANewSachbereich) {
    const auto wechselt = [&](BaseIntrusivePtr<DataItem> aktuell) {
        dienst->setCurrentDataItem(std::move(aktuell));
        return Basic_Bedingung::pruefeSachbereichWechsel(&state);
    };
    EXPECT_FALSE(wechselt(nullptr));
    EXPECT_FALSE(wechselt(item({})));
    // With no previous Sachbereich on record, the first one counts as a change.
    EXPECT_TRUE(wechselt(item({.sachbereich = "10"})));
    global->setStringVariable(getContext_KEY_LETZTER_SB(), "10");
    EXPECT_FALSE(wechselt(item({.sachbereich = "10"})));
    EXPECT_TRUE(wechselt(item({.sachbereich = "20"})));
    // The first three calls stop at what is missing and log one line each. The fourth finds 10
    // equal to 10 and logs only the last Sachbereich; the fifth logs both, 10 and 20.
    EXPECT_EQ(host.logged(1),
              (Texts{"keine Daten vorhanden", "Kein aktueller Sachbereich", "Kein vorangangener Sachbereich",
                     "Letzter Sachbereich ist=10", "Letzter Sachbereich ist=10", "Aktueller Sachbereich ist=20"}));
}

}  // namespace
}  // namespace ulvo::print2
