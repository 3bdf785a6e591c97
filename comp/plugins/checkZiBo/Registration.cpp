/*
 * Announces the plug-in to the host: first its versions, then four services for each data kind
 * that `datenarten()` yields. `registerServices` composes the service names and attaches a
 * description, which `createPluginInfo` reads from the kind's validator through `eigenschaft`. One
 * description object serves all four registrations and grows before the last of them, so their
 * order matters.
 */
#include "comp/plugins/checkZiBo/Registration.h"

#include <exception>
#include <optional>
#include <string>

#include "comp/plugins/checkZiBo/Datenarten.h"
#include "comp/plugins/checkZiBo/Produkt.h"
#include "comp/ulvoozu2/print/TemplateInfo.h"
#include "util/Version.h"

namespace ulvo::zibo {

using namespace plugin2::iface;
using olvernrules_48_0::IXQValidator;

namespace {

// Two failures end in the same empty result: a lookup that throws, and a value of another type
// than `T`, for which `boost::any_cast` throws `bad_any_cast`.
template <typename T>
std::optional<T> eigenschaft(const IXQValidator& validator, const std::string& key) {
    try {
        return boost::any_cast<T>(validator.getEigenschaft(key));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void registerServices(IPluginRegistry& registry, const Datenart& datenart) {
    // A kind without a validator function starts from an empty description, so it lacks even the
    // runtime version that `createPluginInfo` adds unconditionally.
    PluginInfo info = datenart.getValidator != nullptr ? createPluginInfo(*datenart.getValidator()) : PluginInfo{};
    // `add` captures `info` by reference and so registers its state at the time of the call. With
    // the service "selectlist" and a suffix "Abc" the name becomes
    // "ulvo_plugin_get_selectlist_service_Abc".
    const auto add = [&](ServiceType type, const std::string& service, const char* suffix) {
        registry.registerService(type, "ulvo_plugin_get_" + service + "_service_" + suffix, datenart.name, info);
    };
    add(ServiceType::selectList, "selectlist", datenart.exportSuffix);
    add(ServiceType::processingInfo, "processinginformation", datenart.exportSuffix);
    // The suffix is that of the `verfahren`, so data kinds that share one register the same
    // resolver name, each under its own `datenart.name`.
    add(ServiceType::schemaResolver, "schema_resolver", datenart.verfahren->exportSuffix);
    // Stays behind the first three calls, because only the data-processing service is to carry the
    // template entry.
    info["Druckvorlage-Information"] = ozu2::PrintUtils::joinTemplateInfo("zibo.xml", "KeineGenerierungAusXQ");
    add(ServiceType::dataProcessing, "dataprocessing", datenart.exportSuffix);
}

}  // namespace

void registerPlugin(IPluginRegistry& registry) {
    registry.setVersion(productVersion, fileVersion, util::getPluginApiVersion());
    for (const Datenart& datenart : datenarten()) registerServices(registry, datenart);
}

PluginInfo createPluginInfo(const IXQValidator& validator) {
    PluginInfo info;
    const auto take = [&](const char* entry, const char* key) {
        const std::optional<std::string> text = eigenschaft<std::string>(validator, key);
        if (text && !text->empty()) info.emplace(entry, *text);
    };
    take("Label-Information", "Version");
    take("Branch-Information", "BranchUrsprung");
    take("Datenart", "Datenart");
    const std::optional<bool> vzBasiert = eigenschaft<bool>(validator, "VZbasiert");
    // An empty optional equals neither true nor false, so a validator that does not give
    // "VZbasiert" as a bool gets neither of the two entries.
    if (vzBasiert == true) take("Veranlagungszeitraum", "VZ");
    if (vzBasiert == false) take("Version", "AppVersion");
    info.emplace("OZU Runtime-Version", "48_0");
    return info;
}

}  // namespace ulvo::zibo
