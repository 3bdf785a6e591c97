// A host without settings, progress, file object and logger, whose tax-office service knows nothing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/runtime/Host.h"
#include "tests/support/EveryService.h"
#include "tests/support/host/FakeDefdatenService.h"

namespace ulvo::test {
namespace {

using namespace plugin2::iface;

// Factories that can be called but return null. This differs from an empty HostFactories{}, where
// there is nothing to call, and the module has to cope with both.
constexpr HostFactories givingNothing{
    .einstellungen = [](PluginContext*) -> IEinstellungen* { return nullptr; },
    .dateisystemobjekt = [](PluginContext*) -> IFileSystemObject* { return nullptr; },
    .fortschritt = [](PluginContext*) -> IProgress* { return nullptr; },
    .logger = []() -> IPluginLogger* { return nullptr; },
};

/// The parameter says whether the factories at least exist.
class PoorHost : public ::testing::TestWithParam<bool> {
protected:
    // Empties the service's lists, so no state and no tax office can be found in them.
    PoorHost() {
        taxOffices_.laender.clear();
        taxOffices_.finanzaemter.clear();
    }

    /// Loads the module, which may keep the factories that it finds.
    static host::PluginModule loadPoorly() {
        // Must happen before the module is constructed, because the module may pick up the
        // factories while loading.
        installFactories(GetParam() ? givingNothing : HostFactories{});
        return host::PluginModule(modulePath);
    }

    host::Host host_;
    FakeDefdatenService taxOffices_;
};

TEST_P(PoorHost, GetsTheSameAnswersAndPrintsAsARichOne) {
    // The reference run has to come first, as loadPoorly() replaces the factories that it relies
    // on.
    const std::vector<Outcome> rich = useEveryService(host::PluginModule(modulePath));
    EXPECT_EQ(useEveryService(loadPoorly()), rich);
}

TEST_P(PoorHost, NeedsNoTaxOfficesButAFileObjectToPromiseAPdf) {
    const host::PluginModule module = loadPoorly();
    const TemporaryDirectory folder;
    for (const std::string kind : alleDatenarten) {
        const auto code = [&](const std::string& xml, const std::string& pdfPfad) {
            host::Request request({.datenart = kind, .pdfPfad = pdfPfad}, xml);
            return outcomeOf(*module.dataProcessing(kind), request, taxOffices_).code;
        };
        const std::string valid = example(kind);
        EXPECT_EQ(code(valid, ""), 0) << kind;
        // Addresses the payload to tax office 9198, which the emptied service doesn't know; that
        // is refused as a wrong recipient. The unchanged payload passes with the same empty
        // service.
        EXPECT_EQ(code(replaced(valid, "\"L\">CS", "\"F\">9198"), ""), 610001869) << kind;
        // Kinds that start with "SpezRecht" check the PDF target early and fail without a file
        // object. The others accept the payload although a path is given.
        EXPECT_EQ(code(valid, folder / "a.pdf"), kind.starts_with("SpezRecht") ? 610001032 : 0) << kind;
    }
}

// Calls process() and print() before anything was read. Each call must return an error code and
// leave the service usable, as the later successful reads show.
TEST_P(PoorHost, MayCallOutOfOrder) {
    const host::PluginModule module = loadPoorly();
    const auto withRules = module.dataProcessing("SpezRechtStorno");
    const auto headerOnly = module.dataProcessing("AbrufcodeStorno");
    host::Request request({"SpezRechtStorno"}, example("SpezRechtStorno"));
    host::ResultCollector results;
    host::PrintEngine engine;

    EXPECT_EQ(withRules->process(request, taxOffices_, results), 610001017);
    EXPECT_EQ(headerOnly->process(request, taxOffices_, results), 610001032);
    EXPECT_EQ(withRules->print(request, nullptr, engine), 610001001);

    // Both services come from one module and get the same request, yet reading through one doesn't
    // count for the other: what was read belongs to the service.
    ASSERT_EQ(headerOnly->readNutzdaten(request), 0);
    EXPECT_EQ(withRules->process(request, taxOffices_, results), 610001017);
    ASSERT_EQ(withRules->readNutzdaten(request), 0);
    EXPECT_EQ(headerOnly->process(request, taxOffices_, results), 610001032);
}

// Bool() yields false and true, so each test runs once with HostFactories{} and once with
// givingNothing.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutFactories, PoorHost, ::testing::Bool());

}  // namespace
}  // namespace ulvo::test
