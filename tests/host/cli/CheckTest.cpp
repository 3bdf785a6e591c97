// `ulvohost check` as a user runs it: real documents through the loaded module.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Examples.h"
#include "tests/support/RunCheck.h"
#include "tests/support/Transfer.h"

namespace ulvo::test {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Full standard output of a check without findings: one line for the recipient, then the result
// code and its text, split by tabs.
constexpr char accepted[] = "Empfaenger\tL\tCS\nErgebnis\t0\tKeine Fehler gefunden\n";
constexpr char anCs[] = "<Empfaenger id='L'>CS</Empfaenger>";

// Numbers the tickets from 0 to count - 1 so that they differ, since a repeated ticket has its own
// error code, 610001865, in the table further down.
std::string stornoBlocks(int count) {
    std::string blocks;
    for (int i = 0; i < count; ++i) {
        blocks += nutzdatenblock(element("NutzdatenTicket", std::to_string(i)) + anCs,
                                 "<SpezRechtStorno version='3'><AntragsID>a</AntragsID></SpezRechtStorno>");
    }
    return dokument(blocks);
}

// The examples have to pass with nothing on the error stream at log level 3, so a logged message
// fails the test just as a finding does.
TEST(Check, AcceptsTheExampleOfEveryKindWithoutAWarning) {
    for (const std::string kind : alleDatenarten) {
        const ProgramOutput run = ulvohost({"check", kind, examplePath(kind), "--log", "3"});
        EXPECT_EQ(run.out, accepted) << kind;
        EXPECT_EQ(run.err, "") << kind;
        EXPECT_EQ(run.status, 0) << kind;
    }
}

// The formal finding on DateninhaberIdNr comes before the rules, which follow as 003, 006 and 007.
// That field was given, though wrongly, so no KVT1001 is listed. The recipient and the summary
// close the output, and status 1 stands for a document with findings.
TEST(Check, ListsTheFindingsInOrder) {
    // Paths keep [*] for the Nutzdatenblock, so the ticket in the second column, here T1, tells
    // which block is meant.
    const std::string antrag = "$/Olvern[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/SpezRechtAntrag[1]";
    const std::string spanne = antrag + "/Veranlagungszeitraum[1]/Zeitspanne[1]";
    const std::string lines[] = {
        "Fehler\tT1\tformalePruefung\tungueltigeIDNummer\tDateninhaberIdNr\t1\t1\tFeld '" + antrag +
            "/DateninhaberIdNr[1]$': Ungültige Identifikationsnummer.",
        "Fehler\tT1\t/SpezRechtAntrag/KVT_Antrag_003\tKVT1003\tRecht\t1\t1\t" + antrag +
            "/Recht[1]$: Das Feld muss angegeben sein.",
        "Fehler\tT1\t/SpezRechtAntrag/KVT_Antrag_006\tKVT1006\tGueltigBis\t1\t1\t" + antrag +
            "/GueltigBis[1]$: Das Datum muss in der Zukunft liegen.",
        "Fehler\tT1\t/SpezRechtAntrag/Veranlagungszeitraum/Zeitspanne/KVT_Antrag_007\tKVT1007\tVon\t1\t1\tDas im Feld "
        "'" +
            spanne + "/Von[1]$' angegebene Jahr liegt nach dem im Feld '" + spanne + "/Bis[1]$' angegebenen Jahr.",
        "Empfaenger\tL\tCS",
        "Ergebnis\t610001002\tDie Prüfung hat Fehler gefunden",
    };
    std::string expected;
    for (const std::string& line : lines) expected += line + "\n";

    const ProgramOutput run = ulvohost({"check", "SpezRechtAntrag", examplePath("SpezRechtAntrag-fehlerhaft")});
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.status, 1);
}

// A tab or line break in the ticket would split the tab-separated line, so they come out as \t, \n
// and \r. The carriage return goes in as a character reference because an XML parser turns a raw
// one into a line feed.
TEST(Check, KeepsAFindingOnOneLineAndNamesItsRow) {
    std::string xml = replaced(example("SpezRechtAntrag"), ">T1<", ">a\tb\nc&#13;<");
    // 2025 is the second year in the example, which is why the finding names row 2 of Jahr.
    xml = replaced(xml, ">2025<", ">25<");
    EXPECT_THAT(
        check("SpezRechtAntrag", xml).out,
        MatchesRegex("Fehler\ta\\\\tb\\\\nc\\\\r\tformalePruefung\t[^\t]+\tJahr\t1\t2\t[^\t\n]+\nEmpfaenger.*"));
}

// Pairs documents with the code that ends their check. An unknown, repeated or misplaced element
// counts as a finding, 610001002, while a cut-off or empty document and one with a DOCTYPE give
// 610301006. A document of 1000 blocks is still accepted, and one of 1001 gives 610301115.
TEST(Check, ReachesEveryCodeThatAPayloadCanCause) {
    const std::string antrag = example("SpezRechtAntrag");
    const std::string abruf = example("AbrufcodeAntrag");
    // Ends with the closing tag of the header because it is put in place of that tag.
    const std::string info = "<Zusatz><Info>#!x</Info></Zusatz></NutzdatenHeader>";
    const struct {
        const char* kind;
        std::string xml;
        int code;
    } cases[] = {
        {"SpezRechtStorno", stornoBlocks(1000), 0},
        {"SpezRechtAntrag", replaced(antrag, "</Recht>", "</Recht><Unbekannt>1</Unbekannt>"), 610001002},
        {"SpezRechtAntrag", replaced(antrag, "</Recht>", "</Recht><Recht>AbrufEBelege</Recht>"), 610001002},
        {"SpezRechtAntrag", example("SpezRechtStorno"), 610001002},
        {"SpezRechtAntrag", replaced(antrag, "<Veranlagungsjahre>", "<Veranlagungsjahre>2023"), 610001002},
        {"SpezRechtAntrag", replaced(antrag, ">CS<", ">BY<b/>CS<"), 610001869},
        {"SpezRechtListe", dokument(nutzdatenblock(anCs, "<SpezRechtListe version='7'/>")), 0},
        {"SpezRechtListe", dokument(nutzdatenblock(anCs, "<SpezRecht version='7'/>")), 610001002},
        {"SpezRechtAntrag", dokument(""), 610001032},
        {"SpezRechtFreischaltung", replaced(example("SpezRechtFreischaltung"), ">T2<", ">T1<"), 610001865},
        {"SpezRechtAntrag", replaced(antrag, ">CS<", ">BY<"), 610001869},
        {"AbrufcodeAntrag", replaced(abruf, "id=\"L\"", "id=\"F\""), 610001869},
        {"SpezRechtAntrag", antrag.substr(0, antrag.size() - 3), 610301006},
        {"AbrufcodeAntrag", abruf.substr(0, abruf.size() - 3), 610301006},
        {"SpezRechtAntrag", "", 610301006},
        {"SpezRechtAntrag", replaced(antrag, "<Olvern", "<!DOCTYPE Olvern [<!ENTITY e 'x'>]><Olvern"), 610301006},
        {"SpezRechtAntrag", replaced(antrag, "</NutzdatenHeader>", info), 610301006},
        {"AbrufcodeAntrag", replaced(abruf, "</NutzdatenHeader>", info), 610301006},
        {"SpezRechtAntrag", replaced(antrag, "</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"), 610301109},
        {"SpezRechtAntrag", replaced(antrag, "</DatenTeil>", "<Nutzdatenblock/></DatenTeil>"), 610301110},
        {"AbrufcodeAntrag", replaced(abruf, "</DatenTeil>", "<Nutzdatenblock/></DatenTeil>"), 610301110},
        {"SpezRechtStorno", stornoBlocks(1001), 610301115},
        {"SpezRechtListe", replaced(example("SpezRechtListe"), "version=\"7\"", "version=\"3\""), 610301200},
    };
    for (const auto& c : cases) {
        const ProgramOutput run = check(c.kind, c.xml);
        EXPECT_EQ(resultCode(run), c.code) << "case " << &c - cases << ": " << run.out << run.err;
        // Three exit states: 0 for success, 1 for findings in the data (610001002), and 2 for any
        // other code.
        EXPECT_EQ(run.status, c.code == 0 ? 0 : c.code == 610001002 ? 1 : 2) << "case " << &c - cases;
    }
}

// The expired request ends on 2020-12-31. At 23:59:59 on the 30th that day still lies ahead and
// the check passes; at midnight on the 31st it no longer does. Setting test.datum without
// --testfall is refused with 610001019, and month 13 gives 610001861. The number 02476291358 is
// accepted only with --testfall.
TEST(Check, OptionsAndSettingsReachThePlugin) {
    const std::string abgelaufen = replaced(example("SpezRechtAntrag"), "2099-12-31", "2020-12-31");
    const std::string testIdNr = replaced(example("SpezRechtAntrag"), "86095742719", "02476291358");
    const struct {
        // A reference, so the cases share the two documents above without copies, and those must
        // outlive the table.
        const std::string& xml;
        std::vector<std::string> options;
        int code;
    } cases[] = {
        {abgelaufen, {"--rules", "errors"}, 610001002},
        {abgelaufen, {"--rules", "hints"}, 0},
        {abgelaufen, {"--teilpruefung"}, 0},
        {abgelaufen, {"--testfall", "--set", "test.datum=20201230235959"}, 0},
        {abgelaufen, {"--testfall", "--set", "test.datum=20201231000000"}, 610001002},
        {abgelaufen, {"--set", "test.datum=20201230235959"}, 610001019},
        {abgelaufen, {"--testfall", "--set", "test.datum=20201330000000"}, 610001861},
        {testIdNr, {}, 610001002},
        {testIdNr, {"--testfall"}, 0},
        {testIdNr, {"--testfall", "--pdf", "/no/such/folder/a.pdf"}, 610501004},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resultCode(check("SpezRechtAntrag", c.xml, c.options)), c.code) << "case " << &c - cases;
    }
}

// Log level 0 alone does not show the rules; log.regeln=on has to be set too.
TEST(Check, TracesTheRulesOnlyWhenAsked) {
    const std::string xml = example("SpezRechtAntrag");
    EXPECT_THAT(check("SpezRechtAntrag", xml, {"--log", "0"}).err, ::testing::Not(HasSubstr("mvk_KVT_Antrag_001")));
    EXPECT_THAT(check("SpezRechtAntrag", xml, {"--log", "0", "--set", "log.regeln=on"}).err,
                HasSubstr("mvk_KVT_Antrag_001"));
}

TEST(Check, ReadsEveryEncodingAndNamespaceFormAlike) {
    // 30 characters are the field's limit, and the euro sign is where ISO-8859-15 differs from ISO-8859-1.
    const auto payload = [](const std::string& prolog, const std::string& p, const std::string& euro, int length) {
        // euro holds the sign in the bytes of the document's encoding: three in UTF-8, one in
        // ISO-8859-15. Thirty of them make 90 bytes in UTF-8 and still pass, so the limit counts
        // characters.
        std::string begriff;
        for (int i = 0; i < length; ++i) begriff += euro;
        // p carries its colon, so an empty p declares the default namespace and "o:" declares the
        // prefix o.
        const std::string xmlns = p.empty() ? "xmlns" : "xmlns:o";
        return prolog + "<" + p + "Olvern " + xmlns + "='http://www.olvern.example/olvernxml/schema/v11'>" +
               element(p + "DatenTeil",
                       element(p + "Nutzdatenblock",
                               element(p + "NutzdatenHeader", "<" + p + "Empfaenger id='L'>CS</" + p + "Empfaenger>") +
                                   element(p + "Nutzdaten", "<" + p + "SpezRechtTeilnahme version='1'>" +
                                                                element(p + "Recht", "AbrufEBelege") +
                                                                element(p + "DateninhaberOrdnungsbegriff", begriff) +
                                                                "</" + p + "SpezRechtTeilnahme>"))) +
               "</" + p + "Olvern>";
    };
    const std::string utf8 = "<?xml version='1.0' encoding='UTF-8'?>";
    const struct {
        std::string prolog, prefix, euro;
        bool utf8;
    } forms[] = {
        {utf8, "", "€", true},
        {"\xEF\xBB\xBF" + utf8, "", "€", true},
        {utf8, "o:", "€", true},
        {"<?xml version='1.0' encoding='ISO-8859-15'?>", "", "\xA4", false},
    };
    for (const auto& f : forms) {
        // Adds the form to failure messages, as the checks below look alike for each one.
        SCOPED_TRACE(f.prolog + f.prefix);
        EXPECT_EQ(check("SpezRechtTeilnahme", payload(f.prolog, f.prefix, f.euro, 30)).out, accepted);
        EXPECT_EQ(resultCode(check("SpezRechtTeilnahme", payload(f.prolog, f.prefix, f.euro, 31))), 610001002);
        // The payload is still a SpezRechtTeilnahme, yet a check as AbrufcodeAntrag accepts it in
        // the UTF-8 forms.
        if (f.utf8) {
            EXPECT_EQ(check("AbrufcodeAntrag", payload(f.prolog, f.prefix, f.euro, 1)).out, accepted);
        }
    }
}

}  // namespace
}  // namespace ulvo::test
