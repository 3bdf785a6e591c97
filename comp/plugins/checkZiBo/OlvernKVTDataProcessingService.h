#pragma once

#include <memory>

#include "comp/ulvoozu2/payload/XPathMapping.h"
#include "comp/ulvoozu2/services/OlvernDataProcessingService.h"
#include "platform/EmbeddedResource.h"
#include "rules/core/controller/IXQValidator.h"

namespace ulvo::zibo {

/// Reads, checks and prints the requests of one OlvernKVT data kind. It keeps nothing from one call to the next.
class OlvernKVTDataProcessingService final : public ozu2::OlvernDataProcessingService {
public:
    /// `validator` and the compressed `druckvorlage` must outlive the service.
    OlvernKVTDataProcessingService(const olvernrules_48_0::IXQValidator* validator, ozu2::XPathMapping mapping,
                                   const resources::EmbeddedResource& druckvorlage,
                                   plugin2::iface::PropertyList properties,
                                   std::unique_ptr<plugin2::iface::PluginContext> context);

    int readNutzdaten(plugin2::iface::IProcessingData& job) override;
    int optionalOperation2() override;
    int optionalOperation3() override;
    /// An exception of a processing step passes to the host.
    int process(plugin2::iface::IProcessingData& job, plugin2::iface::IDefdatenService& defdaten,
                plugin2::iface::IResultCollector& ergebnis) override;
    int print(plugin2::iface::IProcessingData& job, plugin2::iface::IPrintArgument* argument,
              plugin2::iface::IPrintEngine& engine) override;

private:
    const olvernrules_48_0::IXQValidator* validator_;
    ozu2::XPathMapping mapping_;
    const resources::EmbeddedResource& druckvorlage_;
};

}  // namespace ulvo::zibo
