#pragma once

#include <memory>
#include <utility>

#include "host/api/PluginContext.h"

namespace ulvo::ozu2 {

/// The base of every service object: it owns the context that the host gave to the service's factory.
template <typename Interface>
class BasePluginService : public Interface {
public:
    const plugin2::iface::PluginContext* getPluginContext() const override { return context_.get(); }
    plugin2::iface::PluginContext* getPluginContext() override { return context_.get(); }

protected:
    explicit BasePluginService(std::unique_ptr<plugin2::iface::PluginContext> context) : context_(std::move(context)) {}

private:
    std::unique_ptr<plugin2::iface::PluginContext> context_;
};

}  // namespace ulvo::ozu2
