#pragma once

#include "host/api/IPluginRegistry.h"
#include "rules/core/controller/IXQValidator.h"

namespace ulvo::zibo {

/// Tells the host the module's versions and the four services of every data kind.
void registerPlugin(plugin2::iface::IPluginRegistry& registry);

/// Describes a data kind by the properties of its validator. One that is no text, is empty or fails is left out.
plugin2::iface::PluginInfo createPluginInfo(const olvernrules_48_0::IXQValidator& validator);

}  // namespace ulvo::zibo
