#pragma once

#include "comp/plugins/checkZiBo/Datenarten.h"
#include "host/api/Services.h"

/// What the exported factories do. The caller owns the new service, and the service owns `context`.
namespace ulvo::zibo {

[[nodiscard]] plugin2::iface::ISelectListService* createSelectListService(const Datenart& datenart,
                                                                          plugin2::iface::PluginContext* context);
[[nodiscard]] plugin2::iface::IProcessingInfoService* createProcessingInfoService(
    const Datenart& datenart, plugin2::iface::PluginContext* context);
[[nodiscard]] plugin2::iface::ISchemaResolverService* createSchemaResolverService(
    const Verfahren& verfahren, plugin2::iface::PluginContext* context);
/// Null, with a log line, when the kind's validator or XPath mapping cannot be had; `context` then stays the caller's.
[[nodiscard]] plugin2::iface::IOlvernDataProcessingService* createDataProcessingService(
    const Datenart& datenart, plugin2::iface::PluginContext* context);

/// Sets every property of the list, unless `service` is null, and gives `service` back.
plugin2::iface::IProcessingInfoService* fillProcessingInfo(plugin2::iface::IProcessingInfoService* service,
                                                           const plugin2::iface::PropertyList& properties);

}  // namespace ulvo::zibo
