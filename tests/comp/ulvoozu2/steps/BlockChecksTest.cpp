#include "comp/ulvoozu2/steps/BlockChecks.h"
#include "comp/ulvoozu2/steps/CheckEmpfaenger.h"
#include "tests/support/host/PipelineFixture.h"
#include "tests/support/rules/Erklaerungsart.h"

namespace ulvo::ozu2 {
namespace {

using test::LogLines;

class BlockChecks : public test::PipelineFixture {
protected:
    OZUDaten& block = *setBloecke({"T1"}).at(0);
};

TEST_F(BlockChecks, TheRecipientMustBeOfTheKindsType) {
    const LogLines idL{{4, "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben"}};
    const LogLines idF{{4, "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben"}};
    const LogLines keinAmt{{4, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer"}};
    const struct {
        const char* typ;
        const char* id;
        const char* empfaenger;
        int code;
        LogLines log;
    } cases[] = {
        {"C", " L ", "CS\n", 0, {}},
        {"C", "F", "xx", 610001869, idL},
        {"C", "L", "cs", 610001869, {{4, "Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"}}},
        {"O", "L", "OP", 0, {}},
        {"O", "L", "CS", 610001869, {{4, "Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"}}},
        {"F", "F", "+9198", 0, {}},
        {"F", "L", "9198", 610001869, idF},
        {"F", "F", "91x8", 610001038, keinAmt},
        {"F", "F", "9199", 610001038, keinAmt},
        {"L", "L", "BY", 0, {}},
        {"L", "", "BY", 610001869, idL},
        {"L", "L", "XY", 610001528, {{4, "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"}}},
        {"X", "", "", 0, {{1, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"}}},
        {"?", "", "", 0, {{3, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typ) + ' ' + c.id + ' ' + c.empfaenger);
        block.setEmpfaengerId(c.id);
        block.setEmpfaenger(c.empfaenger);
        EXPECT_EQ(
            run(CheckEmpfaenger(DataProcessingInfo(plugin2::iface::PropertyList{{"validReceiver", c.typ}})), block),
            c.code);
        EXPECT_EQ(host.log, c.log);
    }
}

TEST_F(BlockChecks, NoInfoTextMayBeginWithHashBang) {
    block.getTexte() = {"", "#", " #!", "x#!"};
    EXPECT_EQ(run(CheckNdhZusatzInfo(), block), 0);

    block.addText("#!");
    EXPECT_EQ(run(CheckNdhZusatzInfo(), block), 610301006);
    EXPECT_EQ(host.logged(4), test::Texts{"In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit "
                                          "der Zeichenfolge \"#!\"."});
}

TEST_F(BlockChecks, ContentOutsideTheListIsAFailureOrAFinding) {
    constexpr auto version = &OZUDaten::getDatenartVersion;
    block.setDatenartVersion(" 3\t");
    EXPECT_EQ(run(CheckContent("Version", version, "1,2:3;4", 610301200), block), 0);
    EXPECT_EQ(run(CheckContent("Version", version, "1,2;33", 610301200), block), 610301200);
    EXPECT_EQ(host.log, (LogLines{{4, "\"Version\" ist nicht 1, 2 oder 33"}}));
    EXPECT_TRUE(ergebnis.empty());

    EXPECT_EQ(run(CheckContent("Version", version, "1", 7, "falsch"), block), 610001002);
    EXPECT_EQ(ergebnis.blockFehler, (decltype(ergebnis.blockFehler){{"T1", 7, "falsch"}}));
}

TEST_F(BlockChecks, EveryInsertedFieldIsLoggedAndAnUnknownOneOnlyWarns) {
    const auto meta = test::erklaerungsart();
    block.addWert(OZUIdentifier("/ESt1A/Name", false), "x");
    block.addWert(OZUIdentifier("/Nix", false), "x");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(&meta), block), 0);
    EXPECT_EQ(host.log, (LogLines{{3,
                                   "Unbekanntes Feld \"/Nix\" - Meta-Informationen nicht gefunden, evtl. ist der "
                                   "XML-Datensatz nicht korrekt aufgebaut."}}));

    block.addWert(OZUIdentifier("/ESt1A/Adresse/Ort", false), "x");
    block.addWert(OZUIdentifier("/ESt1A/Beruf", {1, 1}), "x");
    block.addWert(OZUIdentifier("/ESt1A/Beruf", {1, 2}), "x");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(&meta), block), 610301106);
    const auto zeile = [](const std::string& pfad) {
        return "Nutzdaten enthalten das Feld \"" + pfad + "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"";
    };
    EXPECT_EQ(host.logged(4), (test::Texts{zeile("/ESt1A/Adresse/Ort"), zeile("/ESt1A/Beruf"), zeile("/ESt1A/Beruf")}));
    EXPECT_TRUE(ergebnis.empty());
}

TEST_F(BlockChecks, FailingMetaDataAreAnInternalError) {
    struct DefekteMeta final : IMetaDatenartVZApp {
        const std::set<std::string>& getSchluessel() const override { throw std::logic_error("not asked"); }
        const std::string& getName() const override { throw std::logic_error("not asked"); }
        const boost::any& getWert(const std::string&) const override { throw std::logic_error("not asked"); }
        boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
            throw std::runtime_error("defekt");
        }
    } meta;
    block.addWert(OZUIdentifier("/A", false), "x");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(&meta), block), 610001032);
    EXPECT_EQ(host.log,
              (LogLines{{4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A\" : defekt"}}));
}

}  // namespace
}  // namespace ulvo::ozu2
