/*
 * Runs processing steps against the test host and compares the code that each run returns. One
 * test tries the version check on its own; the other loads a request with several faults and
 * removes them one after another, so that each run shows the next fault in step order. Its
 * statements build on each other and cannot be reordered.
 */
#include "comp/plugins/checkZiBo/OlvernKVTProcessingSteps.h"
#include "comp/ulvoozu2/steps/BlockChecks.h"
#include "comp/ulvoozu2/steps/OzuValidator.h"
#include "generated/SpezRechtStorno/SpezRechtStorno.h"
#include "tests/support/host/PipelineFixture.h"

namespace ulvo::zibo {
namespace {

using namespace ozu2;

class KVTPipeline : public test::PipelineFixture {
protected:
    // Builds new steps for each run, so what carries over between runs is the fixture's request
    // and host. The steps receive the address of `validator`, which therefore has to outlive them.
    OlvernKVTProcessingSteps pipeline(const char* maxBloecke = "2") const {
        const plugin2::iface::PropertyList properties{{"allowMultipleData", maxBloecke}, {"validReceiver", "C"}};
        return {&validator, "SpezRechtStorno", DataProcessingInfo(properties)};
    }

    ulvo_spezrechtstorno_3::XQValidator_ulvo_spezrechtstorno_3 validator;
};

TEST_F(KVTPipeline, AcceptsOneVersionOfEachKind) {
    // The last pair shows that the spelling counts: `spezrechtliste` takes version 2,
    // `SpezRechtListe` takes 7.
    const std::pair<const char*, std::string> cases[] = {
        {"SpezRechtListe", "7"},         {"SpezRechtAntrag", "3"},    {"SpezRechtStorno", "3"},
        {"SpezRechtFreischaltung", "1"}, {"SpezRechtTeilnahme", "1"}, {"spezrechtliste", "2"},
    };
    OZUDaten block("");
    for (const auto& [datenart, erlaubt] : cases) {
        // The empty version equals no permitted one, so a block without a version is refused for
        // each kind.
        for (const char* version : {"", "1", "2", "3", "7"}) {
            block.setDatenartVersion(version);
            EXPECT_EQ(run(std::move(*OlvernKVTProcessingSteps::createVersionCheck(datenart)), block),
                      version == erlaubt ? 0 : 610301200)
                << datenart << ' ' << version;
        }
    }
}

TEST_F(KVTPipeline, NamesTheFaultsOfARequestInTheOrderOfItsSteps) {
    OZUNutzdatenListe& liste = setBloecke({"T1", "T1"});
    const auto mendBoth = [&](auto mend) {
        for (const auto& block : liste) mend(*block);
    };
    mendBoth([](OZUDaten& block) { block.addText("#!"); });
    request.parameters.pdfDruck = true;
    request.parameters.pdfDateiname = "%t";
    host.unwritable = {"T2"};

    EXPECT_EQ(run(pipeline("1")), 610301110);
    EXPECT_EQ(run(pipeline()), 610001865);
    // A ticket of its own ends the clash of the two `T1` blocks, and `T2` is the one the host
    // cannot write, which brings up the next fault.
    liste.at(1)->setNutzdatenTicket("T2");
    EXPECT_EQ(run(pipeline()), 610501004);
    host.unwritable.clear();
    EXPECT_EQ(run(pipeline()), 610001869);
    mendBoth([](OZUDaten& block) {
        block.setEmpfaengerId("L");
        block.setEmpfaenger("CS");
    });
    EXPECT_EQ(run(pipeline()), 610301006);
    mendBoth([](OZUDaten& block) { block.getTexte().clear(); });
    EXPECT_EQ(run(pipeline()), 610301200);
    // None of the runs so far got as far as reporting a validation result.
    EXPECT_TRUE(ergebnis.empty());

    // The first block is validated, then the second ends the run before the recipient is set.
    liste.at(0)->setDatenartVersion("3");
    liste.at(0)->addWert(OZUIdentifier("/Unbekannt[1]", false), "x");
    EXPECT_EQ(run(pipeline()), 610301200);
    EXPECT_EQ(ergebnis.fehler.at(0).nutzdatenTicket, "T1");
    EXPECT_EQ(request.parameters.header.empfaenger, std::nullopt);

    liste.at(1)->setDatenartVersion("3");
    EXPECT_EQ(run(pipeline()), 610001002);
    EXPECT_EQ(request.parameters.header.empfaenger, "CS");
    EXPECT_EQ(host.log.back(), (test::LogLine{1, "Beende Verarbeitung von ZiBo-Verarbeitung"}));
    // One validator step serves both blocks.
    EXPECT_EQ(pipeline().countSteps(typeid(OzuValidator).name()), 1);
}

}  // namespace
}  // namespace ulvo::zibo
