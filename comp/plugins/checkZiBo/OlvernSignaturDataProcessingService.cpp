#include "comp/plugins/checkZiBo/OlvernSignaturDataProcessingService.h"

#include <utility>

namespace ulvo::zibo {

using namespace plugin2::iface;

OlvernSignaturDataProcessingService::OlvernSignaturDataProcessingService(
    const resources::EmbeddedResource& druckvorlage, PropertyList properties, std::unique_ptr<PluginContext> context)
    : NdhProcessingService(std::move(properties), std::move(context)), druckvorlage_(druckvorlage) {}

int OlvernSignaturDataProcessingService::print(IProcessingData& job, IPrintArgument* argument, IPrintEngine& engine) {
    return NdhProcessingService::print(job, argument, engine);
}

}  // namespace ulvo::zibo
