#pragma once

#include <map>
#include <memory>
#include <string>

#include "comp/ulvoozu2/services/BasePluginService.h"
#include "host/api/Services.h"

namespace ulvo::ozu2 {

/// Serves the properties of a data kind key by key. It starts empty.
class ProcessingInfoService final : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    explicit ProcessingInfoService(std::unique_ptr<plugin2::iface::PluginContext> context);

    bool getProperty(const std::string& key, std::string& value) const override;
    void setProperty(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> properties_;
};

}  // namespace ulvo::ozu2
