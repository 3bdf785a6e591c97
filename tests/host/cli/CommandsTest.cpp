/*
 * Runs the ulvohost program with various command lines and checks its output, error text and exit
 * status. One part covers mistakes in the arguments and the smaller commands. The other fetches
 * the schemas that the program serves, writes them to a temporary folder and runs xmllint on them,
 * so that schema and validator can be held to one verdict on the same payload.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Examples.h"

namespace ulvo::test {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(Commands, AMistakeGetsOneLineAndStatusTwo) {
    const std::string file = examplePath("SpezRechtStorno");
    // names is a fragment the error line must contain: the wrong argument, the setting, or the
    // form that was expected. 20250230120000 has the right length but means 30 February, so it is
    // refused.
    const struct {
        std::vector<std::string> arguments;
        const char* names;
    } cases[] = {
        {{}, "--help"},
        {{"pruefe"}, "'pruefe'"},
        {{"check", "SpezRechtStorno"}, "KIND FILE"},
        {{"check", "spezrechtstorno", file}, "SpezRechtStorno"},
        {{"check", "SpezRechtStorno", "/no/such.xml"}, "/no/such.xml"},
        {{"check", "SpezRechtStorno", ZIBO_SOURCE_DIR}, "cannot read"},
        {{"check", "SpezRechtStorno", file, "--fast"}, "'--fast'"},
        {{"check", "SpezRechtStorno", file, "--rules"}, "needs a value"},
        {{"check", "SpezRechtStorno", file, "--rules", "none"}, "'none'"},
        {{"check", "SpezRechtStorno", file, "--log", "5"}, "'5'"},
        {{"check", "SpezRechtStorno", file, "--set", "test.datum"}, "KEY=VALUE"},
        {{"check", "SpezRechtStorno", file, "--set", "farbe=rot"}, "'farbe'"},
        {{"check", "SpezRechtStorno", file, "--set", "log.regeln=vielleicht"}, "'vielleicht'"},
        {{"check", "SpezRechtStorno", file, "--gesendet", "20250230120000"}, "yyyyMMddhhmmss"},
        {{"info", "SpezRechtAntrag", "allowMultipleData"}, "no property"},
        {{"schema", "AbrufcodeAntrag", "olvernkvt_basis.xsd"}, "no schema"},
    };
    for (const auto& c : cases) {
        const ProgramOutput run = ulvohost(c.arguments);
        // The pattern has to match the whole text, so it allows exactly one line with the
        // program's name in front.
        EXPECT_THAT(run.err, MatchesRegex("ulvohost: [^\n]+\n"));
        EXPECT_THAT(run.err, HasSubstr(c.names));
        EXPECT_EQ(run.out, "") << c.names;
        EXPECT_EQ(run.status, 2) << c.names;
    }
}

TEST(Commands, ReachTheOtherServices) {
    EXPECT_THAT(ulvohost({"services"}).out,
                HasSubstr("\nAbrufcodeStorno\t2\tulvo_plugin_get_dataprocessing_service_abrufcodestorno\t"
                          "Druckvorlage-Information=zibo.xml*KeineGenerierungAusXQ\n"));
    EXPECT_EQ(ulvohost({"info", "SpezRechtStorno", "allowMultipleData"}).out, "1000\n");
    // A field without a list is answered as a result on standard output.
    EXPECT_EQ(ulvohost({"lists", "SpezRechtAntrag", "Recht"}).out,
              "Ergebnis\t610001008\tKeine Auswahlliste vorhanden\n");
    EXPECT_THAT(ulvohost({"--help"}).out, HasSubstr("Exit status"));
}

/// The schemas as the module serves them, laid out beside the host's own.
class ServedSchemas : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(ZIBO_SOURCE_DIR "/host/schemas/basis", folder_ / "basis");
        for (const char* name : {"olvernkvt_antrag-v11.xsd", "olvernkvt_basis.xsd", "olvernkvt_antrag-include.xsd"}) {
            folder_.write(std::string("modul/") + name, ulvohost({"schema", "SpezRechtAntrag", name}).out);
        }
        const std::string name = "olvernsignatur_11.xsd";
        folder_.write("modul/" + name, ulvohost({"schema", "AbrufcodeAntrag", name}).out);
    }

    ProgramOutput validate(const std::string& kind, const std::string& file) const {
        // The entry schema is written under the same name each time, so one call replaces the
        // last, while the schemas fetched in SetUp stay in place beside it.
        const std::string entry = folder_.write("modul/einstieg.xsd", ulvohost({"schema", kind}).out);
        return runProgram("xmllint", {"--noout", "--schema", entry, file});
    }

    // Sends one file through xmllint and ulvohost and compares both with the expected verdict. Any
    // non-zero status counts as a refusal, and the prefix in the message tells which side
    // differed.
    void expectVerdict(const std::string& kind, const std::string& xml, bool valid, const char* label) const {
        const std::string file = folder_.write("payload.xml", xml);
        EXPECT_EQ(validate(kind, file).status == 0, valid) << "schema: " << label;
        EXPECT_EQ(ulvohost({"check", kind, file}).status == 0, valid) << "validator: " << label;
    }

    // GoogleTest builds a new fixture for each test, so the tests do not share this folder.
    TemporaryDirectory folder_;
};

TEST_F(ServedSchemas, AcceptEveryValidExample) {
    for (const std::string kind : alleDatenarten) {
        const ProgramOutput run = validate(kind, examplePath(kind));
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

// Edits a valid example and expects both sides to agree. A birth date may leave open the day, or
// month and day, but not the month alone, so 1964-00-12 fails. 2099 is no leap year, so 2099-02-29
// fails. The digit strings for SpezRechtStorno have 32 characters, which pass, and 33, which do
// not.
TEST_F(ServedSchemas, AgreeWithTheValidators) {
    const struct {
        const char* kind;
        const char* from;
        const char* to;
        bool valid;
    } cases[] = {
        {"SpezRechtAntrag", "1964-08-12", "1964-08-00", true},
        {"SpezRechtAntrag", "1964-08-12", "1964-00-00", true},
        {"SpezRechtAntrag", "1964-08-12", "1964-00-12", false},
        {"SpezRechtAntrag", "1964-08-12", "1899-12-31", false},
        {"SpezRechtAntrag", "2099-12-31", "2099-02-29", false},
        {"SpezRechtAntrag", "Größe", "Œuvre €", true},
        {"SpezRechtAntrag", "Größe", "½", false},
        {"SpezRechtAntrag", ">true<", ">1<", false},
        {"SpezRechtAntrag", ">2024<", ">1899<", false},
        {"SpezRechtAntrag", "version=\"3\"", "version=\"2\"", false},
        {"SpezRechtFreischaltung", "9TFH", "9TFH5", false},
        {"SpezRechtListe", "00:00:00+01:00", "00:00:00", true},
        {"SpezRechtListe", "00:00:00+01:00", "00:00", false},
        {"SpezRechtListe", ">offen<", ">Offen<", false},
        {"SpezRechtStorno", "ap2026a0001", "12345678901234567890123456789012", true},
        {"SpezRechtStorno", "ap2026a0001", "123456789012345678901234567890123", false},
    };
    for (const auto& c : cases) expectVerdict(c.kind, replaced(example(c.kind), c.from, c.to), c.valid, c.to);
}

TEST_F(ServedSchemas, RefuseAnEmptyGroupAsTheValidatorsDo) {
    const std::string liste = example("SpezRechtListe");
    // Cuts the group out of the example, so a case supplies what stands between here and the
    // closing tag of SpezRechtListe. The group may be left out, but if present it needs content,
    // and Bis alone is enough.
    const std::string vorher = liste.substr(0, liste.find("<Suchkriterien>"));
    const std::string nachher = liste.substr(liste.find("</SpezRechtListe>"));
    const struct {
        const char* inhalt;
        bool valid;
    } cases[] = {
        {"", true},
        {"<Suchkriterien/>", false},
        {"<Suchkriterien><AntragsDatum/></Suchkriterien>", false},
        {"<Suchkriterien><AntragsDatum><Bis>2025-01-01T00:00:00Z</Bis></AntragsDatum></Suchkriterien>", true},
    };
    for (const auto& c : cases) expectVerdict("SpezRechtListe", vorher + c.inhalt + nachher, c.valid, c.inhalt);
}

}  // namespace
}  // namespace ulvo::test
