#include "host/runtime/PluginModule.h"

#include <algorithm>
#include <stdexcept>

#include "host/api/ResultCodes.h"

namespace ulvo::host {

using namespace plugin2::iface;

namespace {

template <typename Function>
Function* require(const platform::SharedLibrary& library, const std::string& name) {
    Function* function = library.find<Function>(name);
    if (function == nullptr) throw std::runtime_error("the plug-in does not export " + name);
    return function;
}

}  // namespace

PluginModule::PluginModule(std::string_view path) : library_(path) {
    if (!require<bool(IPluginRegistry*)>(library_, "ulvo_plugin2_initialize")(this)) {
        throw std::runtime_error("the plug-in could not be initialised");
    }
    PluginTypes types;
    require<void(PluginTypes&)>(library_, "ulvo_plugin_get_types")(types);
    if (std::ranges::count(types, dataProcessingPlugin) == 0) {
        throw std::runtime_error("the plug-in does not process data");
    }
}

void PluginModule::setVersion(const std::string& productVersion, const std::string& fileVersion,
                              const std::string& interfaceVersion) {
    versions_ = {productVersion, fileVersion, interfaceVersion};
}

void PluginModule::registerService(ServiceType type, const std::string& exportName, const std::string& datenart,
                                   const PluginInfo& info) {
    registrations_.push_back({type, exportName, datenart, info});
}

const Registration& PluginModule::registration(ServiceType type, std::string_view datenart) const {
    std::string others;
    for (const Registration& candidate : registrations_) {
        if (candidate.type != type) continue;
        if (candidate.datenart == datenart) return candidate;
        others += (others.empty() ? "" : ", ") + candidate.datenart;
    }
    throw std::invalid_argument("unknown data kind '" + std::string(datenart) + "'; the kinds are " + others);
}

template <typename Service>
std::unique_ptr<Service> PluginModule::create(ServiceType type, std::string_view datenart) const {
    const std::string& exportName = registration(type, datenart).exportName;
    const auto factory = require<Service*(PluginContext*)>(library_, exportName);

    auto* context = new PluginContext;
    std::unique_ptr<Service> service{factory(context)};
    if (service == nullptr) {
        delete context;  // No service has taken it over.
        throw std::runtime_error(exportName + " gave no service");
    }
    return service;
}

std::unique_ptr<IOlvernDataProcessingService> PluginModule::dataProcessing(std::string_view datenart) const {
    return create<IOlvernDataProcessingService>(ServiceType::dataProcessing, datenart);
}

std::unique_ptr<IProcessingInfoService> PluginModule::processingInfo(std::string_view datenart) const {
    return create<IProcessingInfoService>(ServiceType::processingInfo, datenart);
}

std::unique_ptr<ISelectListService> PluginModule::selectList(std::string_view datenart) const {
    return create<ISelectListService>(ServiceType::selectList, datenart);
}

std::unique_ptr<ISchemaResolverService> PluginModule::schemaResolver(std::string_view datenart) const {
    return create<ISchemaResolverService>(ServiceType::schemaResolver, datenart);
}

int readAndProcess(IOlvernDataProcessingService& service, IProcessingData& request, IDefdatenService& taxOffices,
                   IResultCollector& results) {
    const int code = service.readNutzdaten(request);
    return code == resultcode::ok ? service.process(request, taxOffices, results) : code;
}

}  // namespace ulvo::host
