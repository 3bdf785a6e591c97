#pragma once

#include <list>
#include <map>
#include <string>

namespace ulvo::plugin2::iface {

/// What `ulvo_plugin_get_types` appends to.
using PluginTypes = std::list<int>;
inline constexpr int dataProcessingPlugin = 2;

enum class ServiceType { selectList = 1, dataProcessing = 2, processingInfo = 4, schemaResolver = 7 };

/// Texts that describe a registered service.
using PluginInfo = std::map<std::string, std::string>;

/// Learns from `ulvo_plugin2_initialize` what a plug-in offers.
class IPluginRegistry {
public:
    virtual ~IPluginRegistry() = default;

    virtual void setVersion(const std::string& productVersion, const std::string& fileVersion,
                            const std::string& interfaceVersion) = 0;
    /// `exportName` names the exported function that creates the service from a `PluginContext*`.
    virtual void registerService(ServiceType type, const std::string& exportName, const std::string& datenart,
                                 const PluginInfo& info) = 0;
};

}  // namespace ulvo::plugin2::iface
