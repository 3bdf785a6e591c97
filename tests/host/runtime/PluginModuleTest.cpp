// What a host sees of the module: its exports, its registrations and the services behind them.

#include <set>
#include <sstream>
#include <string>

#include <boost/algorithm/string/case_conv.hpp>
#include <gtest/gtest.h>

#include "host/runtime/Host.h"
#include "host/runtime/PluginModule.h"
#include "tests/support/Examples.h"

namespace ulvo::host {
namespace {

using namespace plugin2::iface;

class Module : public ::testing::Test {
protected:
    Host host_;
    PluginModule module_{test::modulePath};
};

TEST_F(Module, RegistersFourServicesForEveryKind) {
    EXPECT_EQ(module_.versions().product, "39, 2, 2, 0");
    EXPECT_EQ(module_.versions().file, "2023, 39, 2, 2");
    EXPECT_EQ(module_.versions().interface, "39.2.0.0");

    const struct {
        std::string kind, verfahren, label, version;
    } kinds[] = {
        {"AbrufcodeAntrag", "signatur", "", ""},   {"AbrufcodeStorno", "signatur", "", ""},
        {"SpezRechtAntrag", "kvt", "3.1", "3"},    {"SpezRechtFreischaltung", "kvt", "3.0", "1"},
        {"SpezRechtListe", "kvt", "3.0", "3"},     {"SpezRechtStorno", "kvt", "3.0", "3"},
        {"SpezRechtTeilnahme", "kvt", "3.0", "1"},
    };
    ASSERT_EQ(module_.registrations().size(), 28u);
    auto next = module_.registrations().begin();
    for (const auto& k : kinds) {
        PluginInfo info;
        if (!k.label.empty()) {
            info = {{"Datenart", k.kind},
                    {"Label-Information", k.label},
                    {"OZU Runtime-Version", "48_0"},
                    {"Version", k.version}};
        }
        const auto expect = [&](int type, const std::string& exportName) {
            EXPECT_EQ(static_cast<int>(next->type), type) << exportName;
            EXPECT_EQ(next->exportName, exportName);
            EXPECT_EQ(next->datenart, k.kind);
            EXPECT_EQ(next->info, info) << exportName;
            ++next;
        };
        const std::string suffix = boost::to_lower_copy(k.kind);
        expect(1, "ulvo_plugin_get_selectlist_service_" + suffix);
        expect(4, "ulvo_plugin_get_processinginformation_service_" + suffix);
        expect(7, "ulvo_plugin_get_schema_resolver_service_" + k.verfahren);
        info["Druckvorlage-Information"] = "zibo.xml*KeineGenerierungAusXQ";
        expect(2, "ulvo_plugin_get_dataprocessing_service_" + suffix);
    }
}

TEST_F(Module, ExportsNothingButEntryPointsFactoriesAndValidatorPairs) {
    std::set<std::string> expected{"ulvo_plugin2_initialize", "ulvo_plugin_get_types"};
    for (const Registration& registration : module_.registrations()) expected.insert(registration.exportName);
    for (const std::string ns : {"ulvo_spezrechtantrag_3", "ulvo_spezrechtfreischaltung_1", "ulvo_spezrechtliste_3",
                                 "ulvo_spezrechtstorno_3", "ulvo_spezrechtteilnahme_1"}) {
        expected.insert(ns + "::ErzeugeXQValidator_" + ns + "()");
        expected.insert(ns + "::ReleaseXQValidator_" + ns + "(" + ns + "::XQValidator_" + ns + " const*)");
    }
    ASSERT_EQ(expected.size(), 35u);

    std::istringstream symbols(test::runProgram("nm", {"-DCj", "--defined-only", test::modulePath}).out);
    std::set<std::string> exported;
    for (std::string line; std::getline(symbols, line);) exported.insert(line);
    EXPECT_EQ(exported, expected);
}

TEST_F(Module, ServesTheOwnServicesOfEveryKind) {
    for (const std::string kind : test::alleDatenarten) {
        SCOPED_TRACE(kind);
        const bool kvt = kind.starts_with("SpezRecht");

        std::string text;
        EXPECT_TRUE(module_.processingInfo(kind)->getProperty("datenArt", text));
        EXPECT_EQ(text, kind);

        const auto resolver = module_.schemaResolver(kind);
        EXPECT_TRUE(resolver->getRootSchemaName(text));
        EXPECT_EQ(text, kvt ? "olvern11_olvernkvt_extern.xsd" : "olvern11_olvernsignatur_extern.xsd");
        EXPECT_FALSE(resolver->getSecondSchemaName(text));
        EXPECT_EQ(resolver->getSchemaVersion(), kvt ? "2017-03-14 (aus ULVO-26172)" : "1");

        std::string xml;
        EXPECT_EQ(module_.selectList(kind)->getSelectList("", xml), 610001008);
        EXPECT_EQ(xml, "");

        const auto service = module_.dataProcessing(kind);
        EXPECT_EQ(service->optionalOperation2(), 610001863);
        EXPECT_EQ(service->optionalOperation3(), 610001863);
    }
}

}  // namespace
}  // namespace ulvo::host
