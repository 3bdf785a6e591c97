/*
 * Checks the factories of the plugin's services and the property lists behind them. The tests
 * cover who destroys the context handed to a factory, when a factory returns null and what it logs
 * then, the order of the properties, and what becomes of a key that is set twice.
 */
#include <memory>

#include <gtest/gtest.h>

#include "comp/plugins/checkZiBo/ServiceFactories.h"
#include "tests/support/host/FakeHost.h"

namespace ulvo::zibo {
namespace {

using namespace plugin2::iface;

// Adds one to the caller's counter when it is destroyed. It keeps a reference, so the counter has
// to outlive the context.
class CountedContext final : public PluginContext {
public:
    explicit CountedContext(int& destroyed) : destroyed_(destroyed) {}
    ~CountedContext() override { ++destroyed_; }

private:
    int& destroyed_;
};

TEST(ServiceFactories, EveryServiceDestroysItsContext) {
    const test::FakeHost host;
    int destroyed = 0;
    for (const Datenart& datenart : datenarten()) {
        // The test keeps no pointer to the context, so deleting the service is the only way left
        // for it to be destroyed.
        delete createSelectListService(datenart, new CountedContext(destroyed));
        delete createProcessingInfoService(datenart, new CountedContext(destroyed));
        delete createSchemaResolverService(*datenart.verfahren, new CountedContext(destroyed));
        delete createDataProcessingService(datenart, new CountedContext(destroyed));
    }
    // Four services for each kind, so 28 stands for seven kinds; another kind in `datenarten()`
    // raises the number by four.
    EXPECT_EQ(destroyed, 28);
}

TEST(ServiceFactories, GiveNoDataProcessingWithoutValidatorOrMapping) {
    test::FakeHost host;
    // A copy, so that the changes below do not reach the kind that other tests use.
    Datenart datenart = datenartMitExportSuffix("spezrechtteilnahme");

    const XPathTabelle::Zeile malformed[] = {{"/Recht", "Recht"}};
    const XPathTabelle tabelle{"SpezRechtTeilnahme", malformed};
    // The kind holds a mere pointer, so `tabelle` has to stay alive through both calls.
    datenart.xpathTabelle = &tabelle;
    EXPECT_EQ(createDataProcessingService(datenart, &host.context), nullptr);

    // The malformed table is still in place, yet the log expected below names the mapping once:
    // without a validator, the mapping's fault is not reported.
    datenart.getValidator = []() -> const olvernrules_48_0::IXQValidator* { return nullptr; };
    EXPECT_EQ(createDataProcessingService(datenart, &host.context), nullptr);

    EXPECT_EQ(host.logged(4), (test::Texts{"Mapping fuer SpezRechtteilnahme kann nicht eingelesen werden",
                                           "Validator fuer SpezRechtteilnahme kann nicht erstellt werden"}));
}

TEST(PropertyLists, HoldTheKindsPropertiesInOrder) {
    EXPECT_EQ(getPropertyList(datenartMitExportSuffix("abrufcodestorno")),
              (PropertyList{{"isBetaVersion", "false"},
                            {"verfahren", "OlvernSignatur"},
                            {"datenArt", "AbrufcodeStorno"},
                            {"allowNonAuthenticatedTransmission", "false"},
                            {"allowAuthenticatedTransmission", "true"},
                            {"allowPrinting", "true"},
                            {"requireCertificateIdNrRegistration", "true"},
                            {"validReceiver", "C"}}));

    const PropertyList kvt = getPropertyList(datenartMitExportSuffix("spezrechtfreischaltung"));
    // Skips the first six entries and compares the rest, including their order.
    EXPECT_EQ(PropertyList(kvt.begin() + 6, kvt.end()),
              (PropertyList{{"allowOrganisationCertificateWithStickOrCard", "true"},
                            {"allowMultipleData", "1000"},
                            {"validReceiver", "C"}}));

    // The caller's `true` does not win: the list starts with its own `isBetaVersion` and holds
    // that key once.
    EXPECT_EQ(createPropertyList({{"a", "1"}, {"isBetaVersion", "true"}}),
              (PropertyList{{"isBetaVersion", "false"}, {"a", "1"}}));
}

TEST(ProcessingInfo, KeepsTheFirstValueOfAKey) {
    const std::unique_ptr<IProcessingInfoService> service{
        createProcessingInfoService(datenartMitExportSuffix("spezrechtantrag"), new PluginContext)};
    // The key already has a value from the kind's property list, so this call must change nothing.
    service->setProperty("validReceiver", "F");

    std::string value;
    EXPECT_TRUE(service->getProperty("validReceiver", value));
    EXPECT_FALSE(service->getProperty("DatenArt", value));
    // Still the value from the first lookup: the failed one, whose key differs from `datenArt` in
    // its first letter, left `value` alone.
    EXPECT_EQ(value, "C");
}

}  // namespace
}  // namespace ulvo::zibo
