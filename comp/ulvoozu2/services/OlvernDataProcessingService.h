#pragma once

#include <memory>
#include <utility>

#include "comp/ulvoozu2/DataProcessingInfo.h"
#include "comp/ulvoozu2/services/BasePluginService.h"
#include "host/api/Services.h"

namespace ulvo::ozu2 {

/// The base of the data-processing services: a context and the properties of the data kind.
class OlvernDataProcessingService : public BasePluginService<plugin2::iface::IOlvernDataProcessingService> {
public:
    virtual DataProcessingInfo& getDataProcessingInfo() { return info_; }
    virtual const DataProcessingInfo& getDataProcessingInfo() const { return info_; }

protected:
    OlvernDataProcessingService(plugin2::iface::PropertyList properties,
                                std::unique_ptr<plugin2::iface::PluginContext> context)
        : BasePluginService(std::move(context)), info_(std::move(properties)) {}

private:
    DataProcessingInfo info_;
};

}  // namespace ulvo::ozu2
