#pragma once

#include <memory>

#include "comp/ulvoozu2/services/NdhProcessingService.h"
#include "platform/EmbeddedResource.h"

namespace ulvo::zibo {

/// Checks the header of a request of an OlvernSignatur data kind, and prints its protocol.
class OlvernSignaturDataProcessingService final : public ozu2::NdhProcessingService {
public:
    /// The compressed `druckvorlage` must outlive the service.
    OlvernSignaturDataProcessingService(const resources::EmbeddedResource& druckvorlage,
                                        plugin2::iface::PropertyList properties,
                                        std::unique_ptr<plugin2::iface::PluginContext> context);

    /// Replaces the payload of `job` by one empty data block, and prints that.
    int print(plugin2::iface::IProcessingData& job, plugin2::iface::IPrintArgument* argument,
              plugin2::iface::IPrintEngine& engine) override;

private:
    const resources::EmbeddedResource& druckvorlage_;
};

}  // namespace ulvo::zibo
