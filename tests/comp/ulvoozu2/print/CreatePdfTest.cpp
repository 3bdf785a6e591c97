/*
 * Drives the PDF creation for the blocks of a request against a fake print engine. The engine
 * records the output name of each job and can run a script that returns a code or throws. The
 * tests compare these names, the returned code and the log, which together show how many blocks
 * were started and where the run stopped. A new fixture per test keeps names and log lines
 * separate.
 */
#include "comp/ulvoozu2/print/CreatePdf.h"
#include "host/api/print/PrintException.h"
#include "tests/support/host/FakePrintEngine.h"
#include "tests/support/host/PipelineFixture.h"
#include "tests/support/rules/MetaValidator.h"

namespace ulvo::ozu2::PrintUtils {
namespace {

using test::LogLines;
using test::Texts;
using Job = test::FakePrintEngine::Job;

class CreatePdf : public test::PipelineFixture {
protected:
    CreatePdf() { request.parameters.pdfDateiname = "out/beleg.pdf"; }

    // Keeps the call the same in all tests; the last argument arrives at the engine as the job's
    // flag.
    int drucke(bool nurErsterBlock = false) {
        return createPdf(&host.context, request, engine, factory, nullptr, {}, "Vorlage", &validator, nurErsterBlock,
                         true);
    }

    const test::LogLine gescheitert{2, "Beende PDF-Erstellung: Fehler sind aufgetreten"};
    test::FakePrintEngine engine;
    print2::ObjectFactory factory;
    olvernrules_48_0::test::MetaValidator validator;
};

TEST_F(CreatePdf, RendersEveryBlockUnderItsOwnName) {
    setBloecke({"T1", "T2"});
    engine.script = [&](const Job& job) {
        // The engine records the name before it runs the script, so the first block, index 0,
        // already sees one name.
        EXPECT_EQ(job.daten.getNutzdatenblockIndex() + 1, engine.names.size());
        EXPECT_EQ(job.daten.getNutzdatenblockAnzahl(), 2U);
        EXPECT_EQ(job.vorlage, "Vorlage");
        EXPECT_TRUE(job.mehrereBloecke && job.flag);
        return 0;
    };
    EXPECT_EQ(drucke(), 0);
    // The ticket goes between base name and extension, and the slash of the configured name
    // becomes a backslash.
    EXPECT_EQ(engine.names, (Texts{R"(out\beleg_T1.pdf)", R"(out\beleg_T2.pdf)"}));
    EXPECT_EQ(host.log, (LogLines{{2, "Beginne PDF-Erstellung von 2 Nutzdatenbloecken"},
                                  {1, "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks"},
                                  {1, "Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler"},
                                  {1, "Beginn PDF-Erstellung des 1-ten Nutzdatenblocks"},
                                  {1, "Beende PDF-Erstellung des 1-ten Nutzdatenblocks: Keine Fehler"},
                                  {2, "Beende PDF-Erstellung: Keine Fehler"}}));
}

// With a single document there is nothing to tell apart, so the name carries no ticket even though
// two blocks exist.
TEST_F(CreatePdf, CanStopAfterTheFirstBlock) {
    setBloecke({"T1", "T2"});
    EXPECT_EQ(drucke(true), 0);
    EXPECT_EQ(engine.names, Texts{R"(out\beleg.pdf)"});
    EXPECT_TRUE(host.hasLogged("Druck erfolgt nur fuer den ersten von 2 Nutzdatenbloecken"));
}

// A request without a payload list is an error, whereas an empty list succeeds without calling the
// engine.
TEST_F(CreatePdf, NeedsAPayloadButNoBlock) {
    EXPECT_EQ(drucke(), 610001001);
    EXPECT_EQ(host.log, (LogLines{{4, "Keine Nutzdaten vorhanden"}}));
    setBloecke({});
    EXPECT_EQ(drucke(), 0);
    EXPECT_EQ(engine.names, Texts{});
}

// The names of all blocks are checked before the first job starts, so the good T1 is not printed
// either.
TEST_F(CreatePdf, PrintsNothingWhenAnyTicketCouldLeaveTheFolder) {
    setBloecke({"T1", "../T2"});
    EXPECT_EQ(drucke(), 610501004);
    EXPECT_EQ(engine.names, Texts{});

    // With this target the tickets themselves are the names, and the check does not apply.
    request.parameters.pdfZiel = 1;
    EXPECT_EQ(drucke(), 0);
    EXPECT_EQ(engine.names, (Texts{"T1", "../T2"}));
}

TEST_F(CreatePdf, StopsAtTheEnginesFirstFailure) {
    setBloecke({"T1", "T2", "T3"});
    // Fails at the second block; its name is recorded, but the third block is never started.
    engine.script = [](const Job& job) { return job.daten.getNutzdatenblockIndex() == 1 ? 610501004 : 0; };
    EXPECT_EQ(drucke(), 610501004);
    EXPECT_EQ(engine.names.size(), 2U);
    EXPECT_EQ(host.logged(4), Texts{"Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610501004"});
    EXPECT_EQ(host.log.back(), gescheitert);
}

// Exceptions must not leave createPdf; they become a return code and, for the engine, a logged
// error.
TEST_F(CreatePdf, TurnsAnExceptionOfTheEngineOrThePrintDataIntoACode) {
    OZUNutzdatenListe& liste = setBloecke({"T1", "T2"});
    engine.script = [](const Job&) -> int { throw print2::PrintException("kaputt", "Datei", 1); };
    EXPECT_EQ(drucke(), 610001001);
    EXPECT_EQ(host.logged(4), Texts{"Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"});
    EXPECT_EQ(host.log.back(), gescheitert);

    // This index field needs a number, so preparing the print data fails before the engine is
    // called. The one recorded name is from the run above.
    liste.at(0)->addWert(OZUIdentifier("/Kopf/Posten/Rate/RateNr", {1, 1, 1, 1}), "keine Zahl");
    EXPECT_EQ(drucke(), 610001001);
    EXPECT_EQ(engine.names.size(), 1U);
}

}  // namespace
}  // namespace ulvo::ozu2::PrintUtils
