/*
 * Runs the checks that a request passes before its blocks are processed: number of blocks,
 * repeated tickets, recipient, and access to the PDF files. Each test sets up blocks and request
 * parameters in the fixture, runs one step and compares its code with the host's log, the findings
 * or the changed header. For the PDF files the fake host keeps its own record of files, while one
 * test also needs a real file on disk.
 */
#include "comp/ulvoozu2/steps/RequestChecks.h"
#include "platform/Files.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/host/PipelineFixture.h"
#include "util/Path.h"

namespace ulvo::ozu2 {
namespace {

using plugin2::iface::FactoryId;
using test::LogLines;
using test::Texts;

// The limit is passed as text, the way it stands in a property list.
DataProcessingInfo erlaubt(const char* anzahl) {
    return DataProcessingInfo(plugin2::iface::PropertyList{{"allowMultipleData", anzahl}});
}

using RequestChecks = test::PipelineFixture;

TEST_F(RequestChecks, FailWithoutBlocks) {
    // With default parameters the print check answers 0, as the last test shows, so the print has
    // to be on to reach the missing blocks.
    request.parameters.pdfDruck = true;
    EXPECT_EQ(run(CheckMaxNumSammeldaten(erlaubt("1"), 0)), 610001017);
    EXPECT_EQ(run(CheckNutzdatenTickets()), 610001017);
    EXPECT_EQ(run(CheckPrintWriteAccess()), 610001017);
    // This step gives the same code for a missing list as for an empty one, while the two checks
    // above tell them apart.
    EXPECT_EQ(run(AnreichernEmpfaenger()), 610001032);

    setBloecke({});
    EXPECT_EQ(run(CheckMaxNumSammeldaten(erlaubt("1"), 0)), 610001032);
    EXPECT_EQ(host.log, (LogLines{{4, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden"}}));
    EXPECT_EQ(run(CheckNutzdatenTickets()), 610001032);
    EXPECT_EQ(host.log, (LogLines{{4, "Interner Fehler: Es liegen keine Nutzdaten vor"}}));
    EXPECT_EQ(run(AnreichernEmpfaenger()), 610001032);
    EXPECT_EQ(host.log, (LogLines{{4, "Es liegen keine Nutzdaten vor"}}));
}

TEST_F(RequestChecks, LimitTheNumberOfBlocks) {
    setBloecke({"A", "B", "C", "D"});
    EXPECT_EQ(run(CheckMaxNumSammeldaten(erlaubt("4"), 5)), 0);
    EXPECT_EQ(run(CheckMaxNumSammeldaten(erlaubt("1"), 5)), 610301110);
    // Four blocks exceed all three lower limits, but the code depends on the limit and on the
    // second argument: a limit of 1 gives 610301110, and a limit of 3 with 0 gives 610301115, both
    // without a finding.
    EXPECT_EQ(run(CheckMaxNumSammeldaten(erlaubt("3"), 0)), 610301115);
    EXPECT_TRUE(ergebnis.empty());

    EXPECT_EQ(run(CheckMaxNumSammeldaten(erlaubt("2"), 5)), 610001002);
    // With a limit of 2, the third block is the first one too many. It alone gets a finding, and D
    // gets none.
    EXPECT_EQ(ergebnis.blockFehler, (decltype(ergebnis.blockFehler){{"C", 5, ""}}));
}

TEST_F(RequestChecks, RefuseTheFirstRepeatedTicket) {
    // Tickets are compared exactly, so case and a trailing blank make them different.
    setBloecke({"A", "a", "A "});
    EXPECT_EQ(run(CheckNutzdatenTickets()), 0);

    // A repeats at the third place and B only at the fourth, so the log names A alone.
    setBloecke({"A", "B", "A", "B"});
    EXPECT_EQ(run(CheckNutzdatenTickets()), 610001865);
    EXPECT_EQ(host.log, (LogLines{{1, "NutzdatenTickets-Checks"}, {4, "Nutzdatenticket A kommt mehrfach vor"}}));
}

TEST_F(RequestChecks, AddressTheRequestToTheStateOfTheFirstBlock) {
    defdaten.laender[9] = "XX";
    // "9198" gives BY although 9 is mapped to XX, so the lookup does not stop at the first digit.
    // "x198" gives an empty recipient and still the code 0, and an "L" value passes through
    // unchanged.
    const char* const cases[][3] = {{"F", "9198", "BY"}, {"F", "9", "XX"}, {"F", "x198", ""}, {"L", "CS", "CS"}};
    for (const auto& [id, empfaenger, erwartet] : cases) {
        OZUDaten& block = *setBloecke({"A", "B"}).at(0);
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        // An emptied header keeps the result of the row before from passing for this one.
        request.parameters.header = {};
        EXPECT_EQ(run(AnreichernEmpfaenger()), 0);
        EXPECT_EQ(request.parameters.header.empfaenger, erwartet);
        EXPECT_EQ(request.parameters.header.empfaengerId, "L");
    }
}

class PrintWriteAccess : public test::PipelineFixture {
protected:
    PrintWriteAccess() {
        request.parameters.pdfDruck = true;
        // With several blocks, %t gives way to each block's ticket, and the slash becomes a
        // backslash: ticket A leads to out\A.pdf.
        request.parameters.pdfDateiname = "out/%t.pdf";
        setBloecke({"A", "B", "C"});
    }

    int check() { return run(CheckPrintWriteAccess()); }
};

TEST_F(PrintWriteAccess, TriesEachFileUpToTheFirstThatFailsAndLeavesNone) {
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(host.created, (Texts{"out\\A.pdf", "out\\B.pdf", "out\\C.pdf"}));
    // Every file created for the trial is gone again after the check.
    EXPECT_TRUE(host.files.empty());

    host.unwritable = {"out\\B.pdf", "out\\C.pdf"};
    EXPECT_EQ(check(), 610501004);
    EXPECT_EQ(host.log, (LogLines{{4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: out\\B.pdf"}}));
}

TEST_F(PrintWriteAccess, NeedsAnExistingFileToBeWritableAndToOpen) {
    const test::TemporaryDirectory ordner;
    // The same spelling has to serve as the key in host.files, as the name on disk and as the text
    // in the log.
    const std::string name = util::Path(ordner.path() + "/beleg.pdf").getText();
    const LogLines verweigert{{4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name}};
    request.parameters.pdfDateiname = name;
    setBloecke({"A"});
    // Only the fake host knows this file. Nothing is on disk yet, so opening it fails.
    host.files[name] = "alt";

    EXPECT_EQ(check(), 610501004) << "the host sees a file that does not open";
    EXPECT_EQ(host.log, verweigert);

    ASSERT_EQ(platform::writeFileAtomically(name, "alt"), platform::Error::none);
    EXPECT_EQ(check(), 0);
    // The trial must leave an existing file's content as it was, both on disk and in the host's
    // record.
    EXPECT_EQ(platform::readFile(name).value, "alt");
    EXPECT_EQ(host.files.at(name), "alt");

    host.unwritable = {name};
    EXPECT_EQ(check(), 610501004);
    EXPECT_EQ(host.log, verweigert);
}

TEST_F(PrintWriteAccess, CreatesNothingWhenATicketWouldLeaveTheFolder) {
    setBloecke({"A", "../../x"});
    EXPECT_EQ(check(), 610501004);
    EXPECT_TRUE(host.hasLogged("../../x"));
    // Ticket A alone would do, yet not even its file is created, so the names of all blocks are
    // settled before the first trial.
    EXPECT_EQ(host.created, Texts{});

    setBloecke({"../../x"});
    EXPECT_EQ(check(), 0) << "a single block's ticket is no part of the path";
    EXPECT_EQ(host.created, Texts{"out\\%t.pdf"});
}

TEST_F(PrintWriteAccess, NeedsANameAndAFileObjectOnlyForAPrintIntoFiles) {
    request.parameters.pdfDateiname = "";
    setBloecke({"A"});
    EXPECT_EQ(check(), 610001032);
    EXPECT_EQ(host.log, (LogLines{{4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"}}));

    // The file name is still empty, but the log now names the file object, so that is fetched
    // before the name is worked out.
    host.withholdObject(FactoryId::dateisystemobjekt);
    EXPECT_EQ(check(), 610001032);
    EXPECT_EQ(host.log, (LogLines{{4, "Dateisystemobjekt kann nicht instanziiert werden"}}));

    host.removeFactory(FactoryId::dateisystemobjekt);
    EXPECT_EQ(check(), 610001032);
    EXPECT_EQ(host.log, (LogLines{{4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden"}}));

    // The factory is still missing here, so the 0 shows that this target does not ask for it.
    request.parameters.pdfZiel = 1;
    EXPECT_EQ(check(), 0);
    request.parameters = {};
    EXPECT_EQ(check(), 0);
}

}  // namespace
}  // namespace ulvo::ozu2
