#pragma once

#include "host/api/HostObjects.h"
#include "host/api/PluginContext.h"

namespace ulvo::plugin2::iface {

enum class FactoryId { einstellungen = 1, dateisystemobjekt = 3, fortschritt = 4, logger = 8 };

// The signatures behind the ids. Each factory may give null. Settings and logger stay the host's; the caller owns a
// file object and a progress reporter.
using EinstellungenFactory = IEinstellungen* (*)(PluginContext*);
using DateisystemobjektFactory = IFileSystemObject* (*)(PluginContext*);
using FortschrittFactory = IProgress* (*)(PluginContext*);
using LoggerFactory = IPluginLogger* (*)();

/// A factory without its signature; cast it back to the type that belongs to its id.
using FactoryFunc = void (*)();

/// Null when the host offers no such factory.
FactoryFunc getFactoryFuncById(FactoryId id);

struct HostFactories {
    EinstellungenFactory einstellungen = nullptr;
    DateisystemobjektFactory dateisystemobjekt = nullptr;
    FortschrittFactory fortschritt = nullptr;
    LoggerFactory logger = nullptr;
};

/// For the host: sets what `getFactoryFuncById` hands out. Call it before a plug-in is used; a plug-in may keep a
/// factory for as long as it is loaded.
void installFactories(const HostFactories& factories);

}  // namespace ulvo::plugin2::iface
