/*
 * Checks the print class that fills the export variables for a form. The tests set up the request,
 * the global variables and the services of the fixture, run `evaluate` and compare what it
 * exported. The first covers a sent case, the second a preview with hardly any data, the third the
 * messages with which the class ends the print.
 */
#include "comp/plugins/checkZiBo/print/ZiBoVorbereitung.h"
#include "host/api/print/PrintContext.h"
#include "host/api/print/PrintException.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/host/PrintStateFixture.h"

namespace ulvo::zibo {
namespace {

using namespace print2;

class Vorbereitung : public test::PrintStateFixture {
protected:
    // Uses a new object for each call, so anything that carries over between two calls lies in the
    // fixture.
    void bereiteVor() { ZiBoVorbereitung().evaluate(&state, {}, &parameter, &exports); }
    // The message of the `PrintException` that ends the preparation.
    std::string abbruch() {
        return thrownMessage<PrintException>([&] { bereiteVor(); });
    }
};

TEST_F(Vorbereitung, ExportsAllThatIsKnownOfASentCase) {
    anfrage.fusstext = "Kanzlei Meier";
    anfrage.steuerfall.unterfallart = "SpezRechtListe";
    // Split into date and time below: 20231029 becomes 29.10.2023 and 143005 becomes 14:30:05.
    anfrage.steuerfall.uebermittlungszeitpunkt = "20231029143005";
    anfrage.steuerfall.hashcode = "AB12";
    anfrage.steuerfall.signiert = true;
    // Three of the four parts reach the export, joined by dots: `1.2.3`.
    global->setStringVariable("ulvo.print.ulvoPrintVersion", "1, 2, 3, 4");
    setDruckmodus(*global, businesslogic::Druckmodus::live);

    bereiteVor();
    // Compares the whole set, so an additional export fails the test as much as a missing one.
    EXPECT_EQ(takeExports(), (Variables{{"datensatz.testmerker", ""},
                                        {"export.druckmodus", "LIVE"},
                                        {"export.druckmodus.hinweis", " "},
                                        {"export.hashcode", "AB12"},
                                        {"export.ist_erste_seite_druck", "0"},
                                        {"export.meta.copyright", ""},
                                        {"export.meta.datenuebermittlung.datum", "29.10.2023"},
                                        {"export.meta.datenuebermittlung.zeit", "14:30:05"},
                                        {"export.meta.fusstext", "Kanzlei Meier"},
                                        {"export.meta.programmversion", "gedruckt mit ULvO-Print 1.2.3/ZiBo 39.2.2"},
                                        {"export.meta.unterfallart", "SpezRechtListe"},
                                        {"export.steuerfall.istTestfall", "nein"},
                                        {"ulvoprint.output.filename", "SpezRechtListe.pdf"}}));
    // These two are written to the global variables and therefore do not appear in the set above.
    EXPECT_EQ(global->getText("export.steuerfall.istSigniert"), "ja");
    EXPECT_EQ(global->getText("export.ulvoprint.betriebsmodus"), "client");
}

TEST_F(Vorbereitung, LeavesOutWhatAPreviewLacks) {
    anfrage.vorschau = true;
    anfrage.teilpruefung = true;
    bereiteVor();
    // A missing value leaves its variable undefined instead of exporting an empty text.
    for (const char* name : {"export.hashcode", "export.meta.fusstext", "export.meta.datenuebermittlung.datum"}) {
        EXPECT_FALSE(exports.hasVariable(name)) << name;
    }
    // The version line is exported all the same, with a gap where the print version would stand.
    EXPECT_EQ(exports.getText("export.meta.programmversion"), "gedruckt mit ULvO-Print /ZiBo 39.2.2");
    EXPECT_EQ(exports.getText("export.druckmodus"), "UNKNOWN");
    EXPECT_EQ(exports.getText("export.ist_erste_seite_druck"), "1");
    // No `unterfallart` is set, so the file name consists of the preview suffix alone.
    EXPECT_EQ(exports.getText("ulvoprint.output.filename"), "_Preview.pdf");
}

TEST_F(Vorbereitung, EndsThePrintWhenTheEngineLacksSomething) {
    // Nothing removed in this test is put back. That the message still changes with each removal
    // shows the order of the checks: first the service, then its case data, then the global
    // variables.
    state.setVariableStore(1, nullptr);
    EXPECT_EQ(abbruch(), "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
    // What was exported before the missing store was noticed stays in place.
    EXPECT_EQ(takeExports(), (Variables{{"export.meta.unterfallart", ""}}));
    // The exit is logged even though an exception leaves `evaluate`.
    EXPECT_EQ(host.log.back().text, "}} Ausstieg >>ulvo::zibo::ZiBoVorbereitung::evaluate<<");

    setService(makeObject<DataSetServiceULvODataImpl>(nullptr));
    EXPECT_EQ(abbruch(),
              "Keine Steuerfalldaten vorhanden. Besteht eine ULvOData Anbindung? Klasse nicht funktionsfaehig - "
              "ZiBoVorbereitung wird abgebrochen");
    setService(nullptr);
    EXPECT_EQ(abbruch(), "DataSetService nicht vorhanden - ZiBoVorbereitung wird abgebrochen");
}

}  // namespace
}  // namespace ulvo::zibo
