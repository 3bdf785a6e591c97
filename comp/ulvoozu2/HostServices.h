#pragma once

#include <memory>

#include "host/api/Factories.h"
#include "host/api/IProcessingData.h"

namespace ulvo::ozu2 {

/// The keys of the settings that the plug-in reads.
namespace einstellung {
inline constexpr char testDatum[] = "test.datum";
inline constexpr char druckVorlage[] = "druck.vorlage";
inline constexpr char logRegeln[] = "log.regeln";
}  // namespace einstellung

/// For callers that tell a missing factory from a missing object.
bool hatFactory(plugin2::iface::FactoryId id);

// Each of these gives null when the host has no such factory, or the factory gives no object.
plugin2::iface::IEinstellungen* getEinstellungen(plugin2::iface::PluginContext* kontext);
std::unique_ptr<plugin2::iface::IFileSystemObject> createFileSystemObject(plugin2::iface::PluginContext* kontext);
std::unique_ptr<plugin2::iface::IProgress> createProgress(plugin2::iface::PluginContext* kontext);

/// Destroys the payload that the job holds, then hands it `nutzdaten`.
void ersetzeNutzdaten(plugin2::iface::IProcessingData& job, std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten);

}  // namespace ulvo::ozu2
