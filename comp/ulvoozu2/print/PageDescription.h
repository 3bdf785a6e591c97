#pragma once

#include <string>

#include "host/api/PluginContext.h"
#include "platform/EmbeddedResource.h"

namespace ulvo::ozu2::PrintUtils {

/// Chooses the text of the print template. The setting `einstellung::druckVorlage` may hold the text itself or the path
/// of its file; when that yields nothing, it is `eingebettet`, a zlib stream.
///
/// False only when `eingebettet` cannot be unpacked. Throws when the file system refuses to tell what the path names.
bool getPageDescription(plugin2::iface::PluginContext* kontext, const resources::EmbeddedResource& eingebettet,
                        std::string& vorlage);

}  // namespace ulvo::ozu2::PrintUtils
