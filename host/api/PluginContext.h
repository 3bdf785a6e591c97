#pragma once

namespace ulvo::plugin2::iface {

/// The host's handle for one service object, opaque to the plug-in. The service that receives it owns it, and passes
/// it back to the host's factories.
class PluginContext {
public:
    virtual ~PluginContext() = default;
};

}  // namespace ulvo::plugin2::iface
