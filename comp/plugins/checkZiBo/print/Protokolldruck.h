#pragma once

#include <memory>

#include "comp/ulvoozu2/services/OlvernDataProcessingService.h"
#include "platform/EmbeddedResource.h"

namespace olvernrules_48_0 {
class IXQValidator;
}

namespace ulvo::zibo {

/// Makes the payload that a print renders in place of the one that was read.
using Druckersatz = std::unique_ptr<plugin2::iface::INutzdaten> (*)();

/// The print of every data kind: chooses the template, offers it the plug-in's fixation and conditions, and has
/// `engine` render each data block of `job`. `validator` may be null. Every failure, an exception too, becomes a result
/// code; an exception of the template choice that carries a code of its own keeps it.
///
/// With an `ersatz`, the payload of `job` is replaced by what it makes once the template is chosen, so that a print
/// that fails before leaves the payload as it was read.
int druckeProtokolle(ozu2::OlvernDataProcessingService& service, const resources::EmbeddedResource& druckvorlage,
                     const olvernrules_48_0::IXQValidator* validator, plugin2::iface::IProcessingData& job,
                     plugin2::iface::IPrintArgument* argument, plugin2::iface::IPrintEngine& engine,
                     Druckersatz ersatz = nullptr);

}  // namespace ulvo::zibo
