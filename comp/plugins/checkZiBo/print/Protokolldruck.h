#pragma once

#include "comp/ulvoozu2/services/OlvernDataProcessingService.h"
#include "platform/EmbeddedResource.h"

namespace olvernrules_48_0 {
class IXQValidator;
}

namespace ulvo::zibo {

/// The print of every data kind: chooses the template, offers it the plug-in's fixation and conditions, and has
/// `engine` render each data block of `job`. `validator` may be null. Every failure, an exception too, becomes a result
/// code.
int druckeProtokolle(ozu2::OlvernDataProcessingService& service, const resources::EmbeddedResource& druckvorlage,
                     const olvernrules_48_0::IXQValidator* validator, plugin2::iface::IProcessingData& job,
                     plugin2::iface::IPrintArgument* argument, plugin2::iface::IPrintEngine& engine);

}  // namespace ulvo::zibo
