/*
 * Prints through the data processing service with a fake engine that records its jobs and can
 * answer them with a script. The tests check what the engine is given, which payload is printed
 * for the two groups of kinds, and what remains in the request when the run fails before the
 * engine is reached. Since the service is gone after each run, they look at the request, the
 * host's log and the engine.
 */
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "comp/plugins/checkZiBo/ServiceFactories.h"
#include "host/api/print/FormatConditionalAssignmentPredicate.h"
#include "host/api/print/FormatFixationExternalClass.h"
#include "host/api/print/ObjectFactory.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/host/FakePrintEngine.h"
#include "tests/support/host/PipelineFixture.h"

namespace ulvo::zibo {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using Job = test::FakePrintEngine::Job;

class Protokolldruck : public test::PipelineFixture {
protected:
    // Creates the service for a single run and destroys it on return; the new context passes to
    // the service, as nothing here deletes it.
    int drucke(const Datenart& datenart) {
        const std::unique_ptr<plugin2::iface::IOlvernDataProcessingService> service{
            createDataProcessingService(datenart, new plugin2::iface::PluginContext)};
        return service->print(request, nullptr, engine);
    }

    test::FakePrintEngine engine;
};

TEST_F(Protokolldruck, GivesTheEngineTemplatePropertiesAndPrintClasses) {
    for (const Datenart& datenart : datenarten()) {
        SCOPED_TRACE(datenart.name);
        // Set anew for each kind, since it captures the loop's `datenart` by reference and must
        // not run after this pass.
        engine.script = [&](const Job& job) {
            using Bedingung = print2::formatting::finder::FormatConditionalAssignmentPredicate;
            EXPECT_TRUE(job.vorlage.starts_with("<?xml"));
            EXPECT_EQ(job.eigenschaften, getPropertyList(datenart));
            EXPECT_TRUE(job.factory.create<print2::FormatFixationExternalClass>("ZiBoVorbereitung"));
            EXPECT_TRUE(job.factory.create<Bedingung>("Bedingung_nichtFuerFABestimmt"));
            EXPECT_TRUE(job.factory.create<Bedingung>("Bedingung_istVorschau"));
            // Has to come back from `print` unchanged, which also proves that the script ran.
            return 4711;
        };
        setBloecke({"T1"});
        EXPECT_EQ(drucke(datenart), 4711);
    }
}

TEST_F(Protokolldruck, PrintsTheBlocksOfAKvtKindWithTheirMetaData) {
    setBloecke({"T1", "T2"});
    // Gives 0 if the job's data can resolve the field name, so the code expected below shows that
    // the meta data reached the engine.
    engine.script = [](const Job& job) {
        std::string pfad;
        return job.daten.getPfadName("Freischaltcode", pfad) ? 0 : 1;
    };
    EXPECT_EQ(drucke(datenartMitExportSuffix("spezrechtfreischaltung")), 0);
    EXPECT_EQ(engine.names.size(), 2U);
}

TEST_F(Protokolldruck, PrintsOneEmptyBlockForASignaturKind) {
    setBloecke({"T1", "T2"});
    EXPECT_EQ(drucke(datenartMitExportSuffix("abrufcodeantrag")), 0);
    // Two blocks were set, but a single one is printed, because the payload was exchanged for a
    // list with a default block.
    EXPECT_EQ(engine.names.size(), 1U);
    // The cast to a reference throws if the request holds another type of payload, and so fails
    // the test.
    const auto& liste = dynamic_cast<ozu2::OZUNutzdatenListe&>(*request.nutzdaten);
    EXPECT_EQ(*liste.at(0), ozu2::OZUDaten("DefaultDatenFuerUebertragungsprotokoll"));
}

TEST_F(Protokolldruck, DestroysTheReadPayloadBeforeItHandsOverTheEmptyBlock) {
    /// Notes whether the job still held it when it was destroyed.
    struct Nutzdaten final : plugin2::iface::INutzdaten {
        Nutzdaten(plugin2::iface::IProcessingData& job, std::optional<bool>& nochImJob)
            : job(job), nochImJob(nochImJob) {}
        // Runs while the job can still be asked, and records whether its payload is this very
        // object.
        ~Nutzdaten() override { nochImJob = job.getNutzdaten() == this; }
        void dump() const override {}

        plugin2::iface::IProcessingData& job;
        std::optional<bool>& nochImJob;
    };
    // Has three outcomes: empty if the payload was not destroyed, false if the job had already let
    // go of it, true if it still held it.
    std::optional<bool> nochImJob;
    request.nutzdaten = std::make_unique<Nutzdaten>(request, nochImJob);

    EXPECT_EQ(drucke(datenartMitExportSuffix("abrufcodestorno")), 0);
    EXPECT_EQ(nochImJob, true);
    EXPECT_EQ(dynamic_cast<ozu2::OZUNutzdatenListe&>(*request.nutzdaten).size(), 1U);
}

TEST_F(Protokolldruck, KeepsTheCodeOfAFailedTemplateChoiceAndThePayloadThatWasRead) {
    const test::TemporaryDirectory ordner;
    // The link names itself as its target, so asking for its attributes fails with an error
    // instead of reporting a file that does not exist.
    std::filesystem::create_symlink("schleife", ordner / "schleife");
    host.texts["druck.vorlage"] = ordner / "schleife";
    // One kind that prints the blocks it read and one that replaces them: for the second, the
    // template must be chosen before the payload is exchanged.
    for (const char* datenart : {"spezrechtliste", "abrufcodeantrag"}) {
        SCOPED_TRACE(datenart);
        // Without this, the second pass would also find the message of the first, and
        // `ElementsAre` expects exactly one.
        host.log.clear();
        const ozu2::OZUNutzdatenListe& gelesen = setBloecke({"T1"});
        EXPECT_EQ(drucke(datenartMitExportSuffix(datenart)), 610001053);
        EXPECT_THAT(host.logged(4), ElementsAre(StartsWith("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: "
                                                           "Die Dateiattribute von ")));
        // Compares addresses and stops on a difference, because `gelesen` would then refer to a
        // destroyed list.
        ASSERT_EQ(request.nutzdaten.get(), &gelesen);
        EXPECT_EQ(gelesen.at(0)->getNutzdatenTicket(), "T1");
        EXPECT_TRUE(engine.names.empty());
    }
}

}  // namespace
}  // namespace ulvo::zibo
