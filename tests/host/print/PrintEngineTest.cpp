// The engine, driven by the loaded plug-in for a host that prints without processing.

#include <algorithm>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/print/PrintEngine.h"
#include "host/runtime/Host.h"
#include "host/runtime/PluginModule.h"
#include "tests/support/Examples.h"
#include "tests/support/PdfText.h"
#include "tests/support/host/FakeRequest.h"

namespace ulvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char smallTemplate[] = R"(<?xml version="1.0"?>
<ulvoprint>
  <registrierklasse klassenname="XMLHaruDruckText" elementname="text"/>
  <fixierungen>
    <fixierungsklasse klassenname="ZiBoVorbereitung">
      <variable varname="feldvariablen.feldids" varstringwert="AntragsID"/>
    </fixierungsklasse>
    <globalevariablen><variable varname="leer" varstringwert=""/></globalevariablen>
    <ausgabe vorlageRef="v"/>
  </fixierungen>
  <formatvorlagen><bedingtevorlage name="v"><alternativen>
    <alternative>
      <bedingung auswerten="Bedingung_istGesetzt" varname="leer"/>
      <vorlage><text x="10" y="10" breite="100">erste ${AntragsID}</text></vorlage>
    </alternative>
    <alternative>
      <bedingung auswerten="Bedingung_istWahr"/>
      <vorlage><text x="20" y="20" breite="100" seiten="leere">zweite</text></vorlage>
    </alternative>
  </alternativen></bedingtevorlage></formatvorlagen>
</ulvoprint>)";

// Runs the plug-in's reading and printing directly. A test changes kind, xml or parameters first,
// calls print(), and then looks at the return code, log, text() or engine.writtenFiles(). The
// engine is a member and not a local of print(), so it can still be asked afterwards.
class PrintEngine : public ::testing::Test {
protected:
    PrintEngine() {
        parameters.pdfDruck = true;
        parameters.pdfDateiname = folder / "p.pdf";
    }

    /// Without a template the plug-in takes its own.
    int print(const std::string& vorlage = {}) {
        // Leaves just the messages of the latest call, so a loop over cases cannot match a message
        // from an earlier one.
        log.clear();
        host::Settings settings;
        settings.set("druck.vorlage", vorlage);
        // Keeps warnings and anything above them. The host is created before the module is loaded
        // and, as locals go in reverse order, outlives the module and the service.
        const host::Host host(settings, [this](int level, const std::string& text) {
            if (level >= plugin2::iface::loglevel::warning) log += text + '\n';
        });
        const host::PluginModule module(modulePath);
        const auto service = module.dataProcessing(kind);
        FakeRequest request(xml);
        request.parameters = parameters;
        request.parameters.header.datenart = kind;
        // Reading has to come before print(), which has nothing to print otherwise. process() is
        // left out on purpose, as this host doesn't need it.
        EXPECT_EQ(service->readNutzdaten(request), 0);
        return service->print(request, nullptr, engine);
    }

    std::string text() const { return pdfText(folder / "p.pdf"); }

    TemporaryDirectory folder;
    std::string kind = "SpezRechtStorno";
    // Initialised from kind, so kind must stay declared before it. A test that changes kind later
    // has to load xml again itself.
    std::string xml = example(kind);
    FakeParameters parameters;
    host::PrintEngine engine;
    std::string log;
};

// Each case swaps the condition of the first alternative; the prefix "Bedingung_" stays in the
// template, so the strings start after it. The rows show that an empty value counts as set, that a
// missing variable doesn't equal an empty string, and that "LIVE" and "live" differ.
TEST_F(PrintEngine, PrintsTheFirstAlternativeThatHoldsAndNothingElse) {
    const struct {
        const char* condition;
        const char* text;
    } cases[] = {
        {R"(istGesetzt" varname="leer")", "erste ap2026a0001\n\f"},
        {R"(istGesetzt" varname="fehlt")", "zweite\n\f"},
        {R"(variablenWert" varname="export.druckmodus" varstringwert="LIVE")", "erste ap2026a0001\n\f"},
        {R"(variablenWert" varname="export.druckmodus" varstringwert="live")", "zweite\n\f"},
        {R"(variablenWert" varname="fehlt" varstringwert="")", "zweite\n\f"},
        {R"(istVorschau")", "zweite\n\f"},
    };
    for (const auto& c : cases) {
        // Stops at a failure, because text() would otherwise read the PDF that the previous case
        // left under the same name.
        ASSERT_EQ(print(replaced(smallTemplate, R"(istGesetzt" varname="leer")", c.condition)), 0) << log;
        // Compares the entire text, so output of the other alternative or a second page would fail
        // as well.
        EXPECT_EQ(text(), c.text) << c.condition;
    }
}

// Each row makes one change to the small template and names a part of the message it must cause.
// The return code is the same for all, so the log has to tell the cases apart.
TEST_F(PrintEngine, SaysWhatIsWrongWithATemplate) {
    const struct {
        const char* from;
        const char* to;
        const char* logged;
    } cases[] = {
        {smallTemplate, "vertippt.xml", "noch der Pfad einer lesbaren XML-Datei"},
        {"</fixierungen>", "", "Zeile 21: kein wohlgeformtes XML"},
        {"<ulvoprint>", "<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/passwd'>]><ulvoprint>", "Entitaeten"},
        {"XMLHaruDruckText", "XMLHaruBild", "Zeile 3: <registrierklasse>: die Klasse XMLHaruBild ist unbekannt"},
        {"ZiBoVorbereitung", "Bedingung_istVorschau", "die Klasse Bedingung_istVorschau ist unbekannt"},
        {"XMLHaruDruckText", "XMLHaruDruckSpalte", "<text>: das Element ist an dieser Stelle unbekannt"},
        {"<ausgabe ", "<eingabe ", "<eingabe>: das Element ist an dieser Stelle unbekannt"},
        {"<ausgabe vorlageRef=\"v\"/>", "", "keine ausgabe"},
        {"vorlageRef=\"v\"", "vorlageRef=\"w\"", "die Vorlage w ist unbekannt"},
        {" varname=\"leer\"/>", "/>", "fehlt das Attribut varname"},
        // In the alternative that is not chosen.
        {"Bedingung_istWahr", "Bedingung_nie", "die Klasse Bedingung_nie ist unbekannt"},
        {"<bedingung auswerten=\"Bedingung_istWahr\"/>", "", "eine bedingung und eine vorlage"},
        {"zweite", "<bild/>", "<bild>: das Element ist an dieser Stelle unbekannt"},
        {"x=\"20\"", "", "das Attribut x fehlt"},
        {"x=\"20\"", "x='1e9'", "\"1e9\" ist kein gueltiger Wert fuer x"},
        {"seiten=\"leere\"", "seiten='manche'", "\"manche\" ist kein gueltiger Wert fuer seiten"},
        {"seiten=\"leere\"", "farbe='#12345g'", "kein gueltiger Wert fuer farbe"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(print(replaced(smallTemplate, c.from, c.to)), 610001001) << c.logged;
        EXPECT_THAT(log, HasSubstr(c.logged));
    }
    // Checked once after the loop, as a PDF from any of the cases would still be there.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The template is valid XML here, but a page height of 0 is rejected by libharu itself. The error
// must come back as a return code and a message, with no file left.
TEST_F(PrintEngine, ReportsAPageThatLibharuRefuses) {
    const std::string builtIn = readFile(ZIBO_SOURCE_DIR "/resources/zibo.xml");
    EXPECT_EQ(print(replaced(builtIn, "hoehe=\"297\"", "hoehe=\"0\"")), 610001001);
    EXPECT_THAT(log, HasSubstr("libharu meldet"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The host's own texts contain references in plain and escaped form and must appear unexpanded,
// like values from the payload.
TEST_F(PrintEngine, ShowsTheHostsTextsAsTheyAre) {
    parameters.fusstext = R"(Kanzlei ${k_seite} Łuk)";
    parameters.steuerfall.hashcode = R"(\${haru.seitennummer})";
    parameters.steuerfall.unterfallart = "Neu${k_leer}";
    ASSERT_EQ(print(), 0);
    // Ł isn't part of Windows-1252, so it is printed as '?'. That is only a warning in the log;
    // the print still succeeds.
    EXPECT_THAT(text(), HasSubstr("Kanzlei ${k_seite} ?uk"));
    EXPECT_THAT(text(), HasSubstr(R"(Hashcode: \${haru.seitennummer})"));
    EXPECT_THAT(text(), HasSubstr("Übertragungsprotokoll\nNeu${k_leer}\n"));
    EXPECT_THAT(log, HasSubstr("durch '?' ersetzt"));
}

// Counts single characters, so the hash code may be broken over lines but not shortened. The
// letter Q works because nothing else on the page contains it.
TEST_F(PrintEngine, HasRoomForALongHashCode) {
    parameters.steuerfall.hashcode = std::string(128, 'Q');
    ASSERT_EQ(print(), 0);
    EXPECT_EQ(std::ranges::count(text(), 'Q'), 128);
}

TEST_F(PrintEngine, NamesOnlyTheFilesItWrote) {
    xml = example(kind = "SpezRechtFreischaltung");
    // A directory takes the name of the second PDF, so that file cannot be written after the first
    // one already was. The call fails, yet writtenFiles() must still name the first.
    std::filesystem::create_directory(folder / "p_T2.pdf");
    EXPECT_EQ(print(), 610501004);
    EXPECT_THAT(log, HasSubstr(folder / "p_T2.pdf"));
    EXPECT_THAT(engine.writtenFiles(), ElementsAre(folder / "p_T1.pdf"));
}

// The file name consists of the placeholder alone and the ticket is an absolute path, so plain
// substitution would write to exactly that place.
TEST_F(PrintEngine, NeverWritesWhereATicketSays) {
    // The division binds before the plus signs: the path ends in "x<", whose last character
    // belongs to the tag that follows the ticket.
    xml = replaced(example(kind = "SpezRechtFreischaltung"), ">T2<", ">" + folder / "x<");
    parameters.pdfDateiname = "%t";
    // Makes the folder the current directory, so a file written under a relative name such as T1
    // would land there and be noticed by the last check.
    const WorkingDirectory here(folder.path());
    EXPECT_EQ(print(), 610501004);
    parameters.pdfZiel = 1;
    EXPECT_EQ(print(), 610001863);
    EXPECT_THAT(engine.writtenFiles(), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace ulvo::test
