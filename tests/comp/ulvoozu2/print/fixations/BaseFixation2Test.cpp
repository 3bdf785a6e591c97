/*
 * Checks the export steps with which BaseFixation2 turns request, data fields and template
 * parameters into variables for the print. A test fills the shared service, parameters or request,
 * calls one step and compares everything the step has written; takeExports() hands over the
 * variables so far, so that the next case starts from an empty set. Signature and operating mode
 * are decided once and then kept in the variables, so for these the order of calls matters.
 * Missing input mostly leads to a log line and a missing variable, not to an exception.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/ulvoozu2/print/fixations/BaseFixation2.h"
#include "host/api/print/PrintException.h"
#include "tests/support/host/PrintStateFixture.h"

namespace ulvo::print2::businesslogic {
namespace {

using test::LogLines;
using test::Texts;

// Records which operating mode hook has run. istSigniert() answers true throughout, so a "nein" in
// a test must come from somewhere else.
struct AbgeleiteteFixation final : BaseFixation2 {
    bool istSigniert(IPrintDaten*) override { return true; }
    void initClientModus(GlobaleVariablen&) override { hooks += "client"; }
    void initServerModus(GlobaleVariablen&) override { hooks += "server"; }

    std::string hooks;
};

class Fixation : public test::PrintStateFixture {
protected:
    AbgeleiteteFixation fixation;
};

TEST_F(Fixation, DecidesOnceWhetherThePrintIsSigned) {
    // The answer is "nein" although istSigniert() says true: the hook alone does not make a print
    // signed.
    fixation.exportSigniert(global, &daten);
    EXPECT_EQ(global->getText("export.steuerfall.istSigniert"), "nein");

    // The request changes after the decision. The second call must keep the stored "nein" and only
    // log it, or parts of one print could disagree.
    anfrage.steuerfall.signiert = true;
    fixation.exportSigniert(global, &daten);
    EXPECT_EQ(global->getText("export.steuerfall.istSigniert"), "nein");
    EXPECT_EQ(host.log.back().text, "Ausdruck gilt bereits als signiert: nein");
    // Missing data is refused even though the decision is already stored.
    EXPECT_THROW(fixation.exportSigniert(global, nullptr), PrintException);
}

TEST_F(Fixation, TakesEveryMarkerButThreeForATestCase) {
    // The marker is compared as text, not as a number: nothing, one zero and nine zeros mean no
    // test case, while "00" and " 0" do. The marker itself is exported unchanged.
    const char* const cases[][2] = {{"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"00", "ja"}, {" 0", "ja"}};
    for (const auto& c : cases) {
        anfrage.steuerfall.testmerker = c[0];
        fixation.exportTestfall(dienst, &exports);
        EXPECT_EQ(takeExports(), (Variables{{"datensatz.testmerker", c[0]}, {"export.steuerfall.istTestfall", c[1]}}));
    }
}

TEST_F(Fixation, NamesTheOperatingModeOnceAndCallsItsHook) {
    const struct {
        const char* angabe;
        const char* modus;
        const char* hooks;
        LogLines log;
    } cases[] = {
        {"1", "server", "server", {{1, "ULvOPrint Betriebsmodus: server"}}},
        {"2", "client", "client", {{1, "ULvOPrint Betriebsmodus: client"}}},
        {"x",
         "unbekannt",
         "",
         {{4, "Unbekannter Betriebsmodus von ulvoprint: 0"}, {1, "ULvOPrint Betriebsmodus: unbekannt"}}},
        {nullptr,
         "client",
         "client",
         {{3, "Betriebsmodus per Variable ulvo.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"}}},
    };
    for (const auto& c : cases) {
        // New variables for each case, since a mode that is already stored would be kept.
        auto variablen = makeObject<FormatStateVariables>();
        if (c.angabe != nullptr) variablen->setStringVariable("ulvo.betriebsmodus", c.angabe);
        fixation.exportOperatingMode(&state, variablen);
        // The second call must find the stored mode and do nothing: hook and log lines are
        // expected once.
        fixation.exportOperatingMode(&state, variablen);
        EXPECT_EQ(variablen->getText("export.ulvoprint.betriebsmodus"), c.modus);
        // exchange() compares and clears in one step, so that the next case starts with no hooks
        // and no log.
        EXPECT_EQ(std::exchange(fixation.hooks, ""), c.hooks);
        EXPECT_EQ(std::exchange(host.log, {}), c.log);
    }
}

TEST_F(Fixation, NamesThePrintMode) {
    // The position in the table is the number of the mode: 0 is UNKNOWN, 2 is LIVE, and 4 stands
    // for a value outside the known ones. The note for LIVE is a single blank, not an empty text.
    const char* const texte[][2] = {{"UNKNOWN", "Unbekannter Druckmodus"},
                                    {"PREVIEW", "*** Vorschau ***"},
                                    {"LIVE", " "},
                                    {"DEBUG", "*** Debugversion ***"},
                                    {"UNGUELTIG", "Ungueltiger Druckmodus"}};
    for (int modus = 0; modus < 5; ++modus) {
        fixation.exportDruckmodus(Druckmodus{modus}, &exports);
        EXPECT_EQ(takeExports(),
                  (Variables{{"export.druckmodus", texte[modus][0]}, {"export.druckmodus.hinweis", texte[modus][1]}}));
    }
    EXPECT_EQ(host.logged(4), (Texts{"Unbekannter Druckmodus", "Ungueltiger Druckmodus"}));
}

TEST_F(Fixation, ExportsTheFieldsThatTheTemplateLists) {
    dienst->setValues({{"A", "1"}, {"B", "2"}, {"C", "3"}});
    // The empty entry between the two commas must be skipped without a message. Pflicht and Kuer
    // have no field: only the mandatory one is logged as an error.
    parameter.setStringVariable("feldvariablen.feldids", "A,Pflicht,,B");
    parameter.setStringVariable("feldvariablen.feldids.optional", "Kuer,C");
    parameter.setStringVariable("prefix.feldvariablen", "f.");
    setDruckmodus(*global, Druckmodus::live);

    fixation.evaluate(&state, {}, &parameter, &exports);
    EXPECT_EQ(exports.getText("f.A") + exports.getText("f.B") + exports.getText("f.C"), "123");
    // A missing field gets no variable at all, not an empty one.
    EXPECT_FALSE(exports.hasVariable("f.Pflicht") || exports.hasVariable("f.Kuer"));
    EXPECT_EQ(host.logged(4), Texts{"Das Datenfeld >Pflicht< ist nicht vorhanden und kann nicht exportiert werden"});
}

TEST_F(Fixation, ExportsDebugFieldsInADebugPrintUpToTheFirstGap) {
    // Builds a field whose item has one property; the value of that property is the name under
    // which the field is exported.
    const auto feld = [](const char* eigenschaft, const char* name) {
        DataItem::Angaben angaben{.kennung = "K"};
        angaben.eigenschaften.setStringVariable(eigenschaft, name);
        return makeObject<DataItemDataField>("Wert", makeObject<DataItem>(angaben));
    };
    // D.1 has no item and D.2 lacks the property D, so both are logged and passed over. D.3 is
    // exported as drei. D.4 does not exist, which ends the count before D.5 is reached.
    dienst->fields = {{"D.1", makeObject<DataField>("ohne Item")},
                      {"D.2", feld("andere", "zwei")},
                      {"D.3", feld("D", "drei")},
                      {"D.5", feld("D", "fuenf")}};
    // The print mode is not debug yet, so nothing may be exported.
    fixation.exportDebugVariablen(&state, &exports, "D");
    EXPECT_EQ(takeExports(), Variables{});

    setDruckmodus(*global, Druckmodus::debug);
    fixation.exportDebugVariablen(&state, &exports, "D");
    EXPECT_EQ(takeExports(), (Variables{{"drei", "Wert"}}));
    EXPECT_TRUE(host.hasLogged("Fehler: aufruf mit DataField, das keine DataItem ist!"));
    EXPECT_TRUE(host.hasLogged("Bei Feld mit ID >K< ist die Eigenschaft >D< nicht gesetzt."));
}

TEST_F(Fixation, ExportsATaxNumberOnlyInItsDisplayForm) {
    const auto formatter = [](const std::string& nummer, std::string& text) {
        text = "181/" + nummer;
        return nummer.empty() ? 1 : 0;
    };
    parameter.setStringVariable("prefix.steuernummer", "StNr. ");
    EXPECT_TRUE(fixation.exportSteuernummer(formatter, "815", &parameter, &exports, "gut"));
    EXPECT_FALSE(fixation.exportSteuernummer(formatter, "", &parameter, &exports, "schlecht"));
    EXPECT_EQ(takeExports(), (Variables{{"gut", "StNr. 181/815"}}));
}

TEST_F(Fixation, SpellsOutAPeriod) {
    // 01 to 12 are months, 44 is the fourth quarter, and both an empty value and 19 mean the whole
    // year. 13 is none of these: the error is logged, yet the call succeeds and leaves the blank
    // and the year.
    const char* const cases[][2] = {{"03", "März 2023"},       {"12", "Dezember 2023"},
                                    {"", "Kalenderjahr 2023"}, {"19", "Kalenderjahr 2023"},
                                    {"13", " 2023"},           {"44", "4. Kalendervierteljahr 2023"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(fixation.exportZeitraum(&exports, "z", "2023", c[0]));
        EXPECT_EQ(exports.getText("z"), c[1]);
    }
    EXPECT_EQ(host.logged(4), Texts{"Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"});
    // Unlike an unknown number, a text that is not a number throws.
    EXPECT_THROW(fixation.exportZeitraum(&exports, "z", "2023", "Mai"), boost::bad_lexical_cast);
}

TEST_F(Fixation, DescribesTheDocumentWholeOrBySentence) {
    parameter.setStringVariable("1", "Eins. Zwei. ");
    for (const std::string name : {"2", "3", "4", "5"}) parameter.setStringVariable(name, "Text " + name);
    // The two flags select the text: 1 for both, 2 for the first alone, 3 for the second alone, 4
    // for neither. Without the first flag, text 5 is exported too, as the signature line.
    const auto beschreibe = [&](bool a, bool b, const char* typ) {
        exports.setStringVariable("export.dokument.typ", typ);
        fixation.exportDokumentTyp(a, b, "1", "2", "3", "4", "5", &parameter, &exports);
        Variables variablen = takeExports();
        // The type was put among the exports as input for the call, so it is removed before
        // comparing.
        variablen.erase("export.dokument.typ");
        return variablen;
    };
    const std::string text = "export.block103031.beschreibung";
    const std::string linie = "export.block1030.unterschriftlinie";
    // For FZD and KEeU a description picked with the first flag set is split into sentences and
    // the whole is replaced by "-". The blank after "Zwei." starts a third, empty part. KE gets
    // the text in one piece.
    EXPECT_EQ(beschreibe(true, true, "FZD"),
              (Variables{{text, "-"}, {text + ".1", "Eins."}, {text + ".2", "Zwei."}, {text + ".3", ""}}));
    EXPECT_EQ(beschreibe(true, true, "KE"), (Variables{{text, "Eins. Zwei. "}}));
    EXPECT_EQ(beschreibe(true, false, "KEeU"), (Variables{{text, "-"}, {text + ".1", "Text 2"}}));
    EXPECT_EQ(beschreibe(false, true, "FZD"), (Variables{{text, "Text 3"}, {linie, "Text 5"}}));
    EXPECT_EQ(beschreibe(false, false, ""), (Variables{{text, "Text 4"}, {linie, "Text 5"}}));
}

TEST_F(Fixation, JoinsTheNamesOfTheTaxpayers) {
    const auto namen = [&](const std::map<std::string, std::string>& felder) {
        dienst->setValues(felder);
        fixation.exportSteuernamen(dienst, &parameter, &exports);
        const Variables variablen = takeExports();
        // "(nichts)" keeps apart a variable that was not exported and one that was exported empty.
        return variablen.empty() ? "(nichts)" : variablen.at("export.steuernamen");
    };
    // No field ids are configured yet, so nothing is exported and no error is logged.
    EXPECT_EQ(namen({}), "(nichts)");
    parameter.setStringVariable("feldid.stpfl1.nachname", "N1");
    parameter.setStringVariable("feldid.stpfl1.vorname", "V1");
    parameter.setStringVariable("feldid.stpfl2.nachname", "N2");
    parameter.setStringVariable("feldid.stpfl2.vorname", "V2");
    EXPECT_EQ(namen({{"N1", "Alt"}, {"V1", "Eva"}, {"N2", "Neu"}, {"V2", "Max"}}), "Alt Eva und Neu Max");
    // The blank after Max is trimmed, and a missing surname leaves no gap.
    EXPECT_EQ(namen({{"V1", "Eva"}, {"V2", "Max "}}), "Eva und Max");
    EXPECT_EQ(namen({{"N1", "Alt"}}), "Alt");
    // The second taxpayer alone is not enough: the first needs a surname or a first name.
    EXPECT_EQ(namen({{"N2", "Neu"}}), "(nichts)");
    // With this parameter a missing name is accepted: an empty text is exported and no further
    // error is logged.
    parameter.setStringVariable("stpfl.name.optional", "ja");
    EXPECT_EQ(namen({}), "");
    EXPECT_EQ(host.logged(4), Texts{"Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >N1< oder >V1< muss "
                                    "im Nutzdatensatz vorhanden sein."});
}

TEST_F(Fixation, NamesTheTaxOfficeOrNotesItsNumber) {
    // Only the first two parts make up the name, so "x" must not show.
    argument.finanzaemter = {{"9181", {"München", "Abt. I", "x"}}, {"1113", {"Berlin"}}};
    // 4711 is not in the list, and with recipient id L even the listed 9181 is not resolved; both
    // times the number is exported and an error logged.
    const char* const cases[][3] = {
        {"F", "9181", "München Abt. I"}, {"F", "1113", "Berlin"}, {"F", "4711", "4711"}, {"L", "9181", "9181"}};
    for (const auto& c : cases) {
        block.setEmpfaengerId(c[0]);
        block.setEmpfaenger(c[1]);
        fixation.exportFinanzamtname(&daten, &exports);
        EXPECT_EQ(takeExports(), (Variables{{"export.meta.finanzamtname", c[2]}}));
    }
    EXPECT_EQ(host.logged(4), (Texts{"Kann Namen fuer Finanzamt mit Nr=4711 nicht ermitteln - vermerke Nummer",
                                     "Kann Namen fuer Finanzamt mit Nr=9181 nicht ermitteln - vermerke Nummer"}));
}

// Tests the sender block. The field ids come in four groups: p for the person, then the address
// groups i, a and f. As a field's value is its own id, the result shows directly which field was
// used.
class Absender : public Fixation {
protected:
    Absender() { parameter.setStringVariable("absender.prefix.telefonnr", "Tel. "); }

    /// Every field holds its own id without the prefix.
    void setFelder(const Texts& endungen) {
        std::map<std::string, std::string> felder;
        for (const std::string& endung : endungen) felder["A." + endung] = endung;
        dienst->setValues(felder);
    }
    /// The block that has been exported, without the common start of its names.
    Variables takeBlock() {
        Variables variablen;
        for (const auto& [name, wert] : takeExports()) {
            EXPECT_TRUE(name.starts_with("export.absender.7.")) << name;
            // Keeps only what follows the last dot, so export.absender.7.name becomes name.
            variablen[name.substr(name.rfind('.') + 1)] = wert;
        }
        return variablen;
    }
    bool exportiere(int art) {
        return fixation.exportAbsender(
            &state, &parameter, &exports, 7, "Von", art, "A.", {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"},
            {"i1", "i2", "i3", "i4", "i5", "i6", "i7", "i8"}, {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"},
            {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"});
    }
};

TEST_F(Absender, IsNamedAsItsKindSays) {
    setFelder({"p1", "p2", "p5"});
    // The kind is the position in this table. The two blanks in "p1  p5" are part of the expected
    // text.
    const char* const namen[] = {"p1  p5", "p5", "p2", "p5"};
    for (int art = 0; art < 4; ++art) {
        EXPECT_TRUE(exportiere(art));
        // plzort is written even when empty, while the street is left out if no address is found.
        EXPECT_EQ(takeBlock(), (Variables{{"ueberschrift", "Von"}, {"name", namen[art]}, {"plzort", ""}}));
    }
    // An unknown kind fails after the heading has been written, so the heading stays behind.
    EXPECT_FALSE(exportiere(5));
    EXPECT_EQ(takeBlock(), (Variables{{"ueberschrift", "Von"}}));

    setService(nullptr);
    EXPECT_FALSE(exportiere(0));
    EXPECT_EQ(host.logged(4), Texts{"Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"});
}

TEST_F(Absender, LivesAtTheFirstAddressWithAPostcode) {
    setFelder({"p4", "p8", "p9", "i1", "i2", "i3", "i5", "i6", "i7", "a2", "a5", "a6", "a7", "f5", "f6", "f8"});
    // The postcodes are i5, a5 and f5, tried in this order. a7 goes in front of the postcode,
    // whereas i7 is not shown. In the last group f8 is a post office box.
    const char* const cases[][3] = {
        {"A.i5", "i1 i2 i3", "i5 i6"}, {"A.a5", "a2", "a7 a5 a6"}, {"", "Postfach f8", "f5 f6"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(exportiere(0));
        EXPECT_EQ(takeBlock(), (Variables{{"ueberschrift", "Von"},
                                          {"name", "p4"},
                                          {"strasseMitHausNr", c[1]},
                                          {"plzort", c[2]},
                                          {"telefonnr", "Tel. p8"},
                                          {"email", "p9"}}));
        // Takes away the postcode just used, so that the next round has to fall back to the next
        // address.
        dienst->fields.erase(c[0]);
    }
}

TEST_F(Absender, CanBeGivenByWholeIds) {
    // These ids are used as they stand, without a prefix argument; setFelder() still adds "A." to
    // the names of the fields. A.titel has no field, which is tolerated and leaves no leading
    // blank.
    const AbsenderFelder felder{.name = {"A.titel", "A.vor", "A.nach"}, .telefon = "A.tel", .email = "A.mail"};
    const PostfachFelder postfach{.postfach = "A.fach", .plz = "A.plz"};
    setFelder({"vor", "nach", "tel", "fach", "plz"});
    Variables erwartet{{"ueberschrift", "Von"}, {"name", "vor nach"}, {"plzort", ""}, {"telefonnr", "Tel. tel"}};
    // The box fields exist but are not passed, so the address must stay empty.
    fixation.exportAbsenderOhnePostfach(&state, &parameter, &exports, 7, "Von", felder);
    EXPECT_EQ(takeBlock(), erwartet);

    erwartet["strasseMitHausNr"] = "Postfach fach";
    erwartet["plzort"] = "plz";
    EXPECT_TRUE(fixation.exportAbsenderFelder(&state, &parameter, &exports, 7, "Von", felder, postfach));
    EXPECT_EQ(takeBlock(), erwartet);

    // Without the last part of the name the call fails before anything is written, so not even the
    // heading remains.
    dienst->fields.erase("A.nach");
    EXPECT_FALSE(fixation.exportAbsenderFelder(&state, &parameter, &exports, 7, "Von", felder, postfach));
    EXPECT_EQ(takeBlock(), Variables{});
}

}  // namespace
}  // namespace ulvo::print2::businesslogic
