#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/IPluginRegistry.h"
#include "host/api/Services.h"
#include "platform/SharedLibrary.h"

namespace ulvo::host {

struct Registration {
    plugin2::iface::ServiceType type;
    std::string exportName;
    std::string datenart;
    plugin2::iface::PluginInfo info;
};

struct PluginVersions {
    std::string product;
    std::string file;
    std::string interface;
};

/// A loaded and initialised plug-in. Its services must be destroyed before it is. Any thread may create services.
class PluginModule final : private plugin2::iface::IPluginRegistry {
public:
    /// Throws `std::runtime_error` when the file cannot be loaded or is no data-processing plug-in.
    explicit PluginModule(std::string_view path);

    const PluginVersions& versions() const { return versions_; }
    const std::vector<Registration>& registrations() const { return registrations_; }

    // Each throws `std::invalid_argument` for a data kind without that service, and `std::runtime_error` when the
    // plug-in does not deliver it.
    std::unique_ptr<plugin2::iface::IOlvernDataProcessingService> dataProcessing(std::string_view datenart) const;
    std::unique_ptr<plugin2::iface::IProcessingInfoService> processingInfo(std::string_view datenart) const;
    std::unique_ptr<plugin2::iface::ISelectListService> selectList(std::string_view datenart) const;
    std::unique_ptr<plugin2::iface::ISchemaResolverService> schemaResolver(std::string_view datenart) const;

private:
    void setVersion(const std::string& productVersion, const std::string& fileVersion,
                    const std::string& interfaceVersion) override;
    void registerService(plugin2::iface::ServiceType type, const std::string& exportName, const std::string& datenart,
                         const plugin2::iface::PluginInfo& info) override;

    const Registration& registration(plugin2::iface::ServiceType type, std::string_view datenart) const;
    template <typename Service>
    std::unique_ptr<Service> create(plugin2::iface::ServiceType type, std::string_view datenart) const;

    platform::SharedLibrary library_;
    PluginVersions versions_;
    std::vector<Registration> registrations_;
};

/// Reads a request and, unless that fails, processes it. Gives the result code.
int readAndProcess(plugin2::iface::IOlvernDataProcessingService& service, plugin2::iface::IProcessingData& request,
                   plugin2::iface::IDefdatenService& taxOffices, plugin2::iface::IResultCollector& results);

}  // namespace ulvo::host
