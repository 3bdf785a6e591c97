// `ulvohost check --pdf` as a user runs it, with the built-in template.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Examples.h"
#include "tests/support/PdfText.h"
#include "tests/support/RunCheck.h"

namespace ulvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Texts = std::vector<std::string>;

// Fixture whose helpers run the program through check() with its output directed into folder.
// googletest builds a new fixture for each test, so files() starts empty and one test's PDFs
// cannot satisfy another.
class Print : public ::testing::Test {
protected:
    /// The text of the first PDF.
    std::string printed(const std::string& kind, const std::string& xml, Texts options = {}) const {
        // options is a by-value copy, so these additions don't reach the caller's list. They come
        // after the case's own options. Status 0 and an empty run.err are expected as well, so
        // each test that calls this also checks for a run without complaints.
        options.insert(options.end(), {"--pdf", folder / "p.pdf", "--log", "3"});
        const ProgramOutput run = check(kind, xml, options);
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.err, "");
        // The output names each PDF on a line of its own, as in "PDF\t/tmp/x/p.pdf\n". The path is
        // what stands between the tab and the next newline, and with several such lines the first
        // one counts.
        const std::string label = "PDF\t";
        const std::size_t path = run.out.find(label) + label.size();
        return pdfText(run.out.substr(path, run.out.find('\n', path) - path));
    }

    // Walks the subfolders too, but counts regular files only, so a directory that a test creates
    // itself doesn't show up. The std::set sorts the names by bytes, which the ElementsAre checks
    // rely on.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            // The relative path turns into a std::string by implicit conversion, which needs a
            // platform whose native path characters are char.
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(folder.path()));
        }
        return names;
    }

    TemporaryDirectory folder;
};

// Prints each kind's example and looks for its values. The trailing "\n" in the search means that
// an expected text must end its line in the extracted text, not merely occur in it. The two
// Veranlagungsjahr entries are one string with a newline inside, so they must also follow each
// other directly.
TEST_F(Print, ShowsEveryKindWithItsValues) {
    const struct {
        std::string kind;
        Texts lines;
    } cases[] = {
        {"AbrufcodeAntrag", {"Antrag auf einen Abrufcode"}},
        {"AbrufcodeStorno", {"Stornierung eines Abrufcodes"}},
        {"SpezRechtAntrag",
         {"Antrag auf ein Recht zum Datenabruf", "Nutzdatenticket T1", "86095742719", "Dateninhabers 12.08.1964",
          "Mandant Größe 4711", "Abruf elektronischer Belege", "Gültig bis 31.12.2099", "unbeschränkt nein",
          "Veranlagungsjahr 2024\nVeranlagungsjahr 2025", "kanzlei@example.org", "Datenabrufers ja"}},
        {"SpezRechtFreischaltung", {"Freischaltung eines Rechts zum Datenabruf", "Antrags-ID ap2026a0001"}},
        {"SpezRechtListe",
         {"Abfrage der Anträge auf Rechte zum Datenabruf", "von 01.01.2025, 00:00:00+01:00",
          "bis 31.12.2025, 23:59:59+01:00", "offen", "genehmigt", "86095742719", "47036892816"}},
        {"SpezRechtStorno", {"Stornierung eines Antrags auf ein Recht zum Datenabruf", "Antrags-ID ap2026a0001"}},
        {"SpezRechtTeilnahme",
         {"Teilnahme am Datenabruf", "Abruf elektronischer Belege", "Mandant Größe 4711", "kanzlei@example.org"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string text = printed(c.kind, example(c.kind));
        for (const std::string& line : c.lines) EXPECT_THAT(text, HasSubstr(line + "\n"));
        // These parts may stand anywhere in a line, hence no newline is added. "Seite 1 von 1"
        // also pins each of these examples to a single page.
        for (const char* part :
             {"Übertragungsprotokoll", "Seite 1 von 1", "gedruckt mit ULvO-Print 1.0.0/ZiBo 39.2.2"}) {
            EXPECT_THAT(text, HasSubstr(part));
        }
        // A leftover "${" would be a template reference that was printed instead of being
        // replaced.
        EXPECT_THAT(text, Not(HasSubstr("${")));
        EXPECT_THAT(text, Not(HasSubstr("K7QM"))) << "the Freischaltcode";
    }
}

// Compares the whole set of marks found with the expected one, so a mark too many fails like one
// too few. The rows show how options interact: --gesendet swaps the unsent mark for the date, and
// --vorschau removes the mark for own records although --signiert is given.
TEST_F(Print, CarriesTheMarksOfItsModeAndNoOthers) {
    const std::string unsent = "keine Datenübermittlung";
    // Belongs to the option value 20231029143000: 2023-10-29 becomes 29.10.2023 and 143000 becomes
    // 14:30:00.
    const std::string sent = "Sendedatum: 29.10.2023 / 14:30:00 Uhr";
    const std::string ownRecords = "Für Ihre Unterlagen";
    const std::string previewHint = "*** Vorschau ***";
    const std::string previewAcross = "-- Vorschau - Vorschau - Vorschau --";
    const std::string testCase = "*** Testfall ***";
    const struct {
        Texts options;
        std::set<std::string> marks;
    } cases[] = {
        {{}, {unsent}},
        {{"--signiert"}, {unsent, ownRecords}},
        {{"--signiert", "--gesendet", "20231029143000"}, {sent, ownRecords}},
        {{"--signiert", "--vorschau"}, {unsent, previewHint, previewAcross}},
        {{"--testfall"}, {unsent, testCase}},
    };
    // pdftotext breaks a diagonal text wherever it likes.
    const auto squeezed = [](std::string text) {
        // Applied to both the page text and the mark, or they could not match. "-- Vorschau -
        // Vorschau - Vorschau --" becomes "--Vorschau-Vorschau-Vorschau--", which still differs
        // from "***Vorschau***", so the two preview marks stay distinguishable.
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    };
    for (const auto& c : cases) {
        const std::string text = squeezed(printed("SpezRechtStorno", example("SpezRechtStorno"), c.options));
        std::set<std::string> found;
        // Goes through all six marks whatever the case expects; this is what makes an unwanted
        // mark visible.
        for (const std::string& mark : {unsent, sent, ownRecords, previewHint, previewAcross, testCase}) {
            if (text.find(squeezed(mark)) != std::string::npos) found.insert(mark);
        }
        EXPECT_EQ(found, c.marks) << ::testing::PrintToString(c.options);
    }
}

// Payload values that look like template references must reach the page unexpanded. The raw string
// keeps its backslash, so both the plain and the escaped form of a reference are covered.
TEST_F(Print, ShowsValuesAsTheyAre) {
    // The last five characters exist in Windows-1252 but not in ISO 8859-1, so an encoding that
    // knows only the latter would lose them.
    const std::string value = R"(${k_seite} (\${x} €ŠœŸž)";
    const std::string xml = replaced(example("SpezRechtTeilnahme"), "Mandant Größe 4711", value);
    // The ticket gets the same treatment, since it is printed in another place than the field
    // value, next to the name of the kind.
    const std::string text = printed("SpezRechtTeilnahme", replaced(xml, ">T1<", ">${haru.seitennummer}<"));
    EXPECT_THAT(text, HasSubstr(value));
    EXPECT_THAT(text, HasSubstr("SpezRechtTeilnahme, Nutzdatenticket ${haru.seitennummer}"));
}

// Sixty rows and a ticket of 3000 characters force the print over four pages. The counts then tell
// what appears once, what appears on each page, and whether a row was lost at a page break.
TEST_F(Print, RunsOverPagesAndLosesNothing) {
    std::string rows;
    for (int i = 0; i < 60; ++i) rows += "<AntragsStatus>ignoriert</AntragsStatus>";
    const std::string ticket(3000, 'Q');
    // The rows use "ignoriert" in place of the example's "offen", so that counting that word
    // counts just the added rows.
    std::string xml = replaced(example("SpezRechtListe"), "<AntragsStatus>offen</AntragsStatus>", rows);
    xml = replaced(xml, ">T1<", ">" + ticket + "<");

    const std::string text = printed("SpezRechtListe", xml, {"--testfall"});
    // Moves on by one character after a hit, so overlapping hits count separately: "...." would
    // hold "..." twice.
    const auto count = [&](const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("ignoriert"), 60);
    // pdftotext ends each page with a form feed, so four of them mean four pages.
    EXPECT_EQ(count("\f"), 4);
    EXPECT_EQ(count("Seite 4 von 4"), 1);
    // The test mark must be repeated on each page, whereas the title checked next appears just
    // once.
    EXPECT_EQ(count("*** Testfall ***"), 4);
    EXPECT_EQ(count("Übertragungsprotokoll"), 1);
    EXPECT_EQ(count("Leerseite"), 0);
    // The head of each page shortens the ticket, the table has all of it.
    EXPECT_EQ(count("..."), 4);
    EXPECT_EQ(count("Q"), 3000);
}

// With several blocks, each gets its own PDF. Without a placeholder the ticket goes before the
// extension, so beleg.pdf becomes beleg_T1.pdf and beleg_T2.pdf; with %t it replaces each
// occurrence, so %t-%t.pdf gives T2-T2.pdf. The SpezRechtStorno example keeps %t.pdf literally.
TEST_F(Print, NamesTheFilesOfSeveralBlocksByTheirTickets) {
    const std::string xml = example("SpezRechtFreischaltung");
    const ProgramOutput run = check("SpezRechtFreischaltung", xml, {"--pdf", folder / "beleg.pdf"});
    // The PDF lines come in the order of the blocks, and the result line closes the output.
    EXPECT_THAT(run.out, EndsWith("PDF\t" + folder / "beleg_T1.pdf\nPDF\t" + folder / "beleg_T2.pdf\n" +
                                  "Ergebnis\t0\tKeine Fehler gefunden\n"));
    check("SpezRechtFreischaltung", replaced(xml, ">T1<", ">Tü<"), {"--pdf", folder / "%t-%t.pdf"});
    check("SpezRechtStorno", example("SpezRechtStorno"), {"--pdf", folder / "%t.pdf"});

    // Sorted by byte value: '%' comes before 'T' and 'T' before 'b', and "T2" before "Tü" because
    // the first UTF-8 byte of ü is larger than '2'.
    EXPECT_THAT(files(), ElementsAre("%t.pdf", "T2-T2.pdf", "Tü-Tü.pdf", "beleg_T1.pdf", "beleg_T2.pdf"));
    EXPECT_THAT(pdfText(folder / "beleg_T2.pdf"), HasSubstr("ap2026a0002"));
}

// A ticket that would change the path of the file is refused with an error. Just the second
// block's ticket is replaced, so the empty folder also shows that the harmless T1 leaves no PDF
// behind.
TEST_F(Print, LetsNoTicketChooseTheFolder) {
    // The target folder exists, so the error must come from the ticket and not from a folder that
    // cannot be found. files() skips directories and still reports nothing.
    std::filesystem::create_directory(folder / "out");
    for (const std::string ticket : {"../x", "..\\x", "..", "a:b"}) {
        const std::string xml = replaced(example("SpezRechtFreischaltung"), ">T2<", ">" + ticket + "<");
        EXPECT_EQ(resultCode(check("SpezRechtFreischaltung", xml, {"--pdf", folder / "out/%t.pdf"})), 610501004);
        EXPECT_THAT(files(), IsEmpty()) << ticket;
    }
}

// The findings stop the run before a PDF is written, even though one was asked for.
TEST_F(Print, LeavesAPayloadWithErrorsUnprinted) {
    const ProgramOutput run = check("SpezRechtAntrag", example("SpezRechtAntrag-fehlerhaft"), {"--pdf", folder / "p"});
    EXPECT_EQ(resultCode(run), 610001002);
    EXPECT_THAT(files(), IsEmpty());
}

TEST_F(Print, ReportsATargetThatCannotBeWritten) {
    // The first is found by the print, the second already by the check.
    for (const std::string kind : {"AbrufcodeAntrag", "SpezRechtAntrag"}) {
        // Two ways to be unwritable: a parent folder that doesn't exist, and a target that is
        // itself a directory. Both must give the same code, for both kinds.
        for (const std::string& target : {folder / "missing/p.pdf", folder.path()}) {
            const ProgramOutput run = check(kind, example(kind), {"--pdf", target});
            EXPECT_EQ(resultCode(run), 610501004) << kind << ' ' << target;
            EXPECT_EQ(run.status, 2);
            EXPECT_THAT(run.out, Not(HasSubstr("PDF\t")));
        }
    }
    EXPECT_THAT(files(), IsEmpty());
}

// First prints with a template whose title was changed, then with one that is cut in half. The
// second run must fail without touching the PDF of the first, which has the same path because
// printed() also writes to p.pdf.
TEST_F(Print, FollowsAnotherTemplateFileAndKeepsTheOldPdfWhenThatIsBroken) {
    const std::string builtIn = readFile(ZIBO_SOURCE_DIR "/resources/zibo.xml");
    const std::string file = folder.write("v.xml", replaced(builtIn, "\"Übertragungsprotokoll\"", "\"Quittung\""));
    const std::string xml = example("AbrufcodeStorno");
    EXPECT_THAT(printed("AbrufcodeStorno", xml, {"--set", "druck.vorlage=" + file}), HasSubstr("Quittung"));
    // Has to be read between the two runs, as it is the reference for the comparison at the end.
    const std::string before = readFile(folder / "p.pdf");

    folder.write("v.xml", builtIn.substr(0, builtIn.size() / 2));
    const auto run = check("AbrufcodeStorno", xml, {"--set", "druck.vorlage=" + file, "--pdf", folder / "p.pdf"});
    EXPECT_EQ(resultCode(run), 610001001);
    EXPECT_THAT(run.err, HasSubstr("kein wohlgeformtes XML"));
    EXPECT_EQ(readFile(folder / "p.pdf"), before);
    // v.xml is listed because the template lies in the same folder; beyond it and the old PDF, the
    // failed run may leave nothing, such as a half-written file.
    EXPECT_THAT(files(), ElementsAre("p.pdf", "v.xml"));
}

}  // namespace
}  // namespace ulvo::test
