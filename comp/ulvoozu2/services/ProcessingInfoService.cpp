/*
 * Keeps key and value texts in a map, which `setProperty` fills and `getProperty` searches.
 */
#include "comp/ulvoozu2/services/ProcessingInfoService.h"

#include <utility>

namespace ulvo::ozu2 {

ProcessingInfoService::ProcessingInfoService(std::unique_ptr<plugin2::iface::PluginContext> context)
    : BasePluginService(std::move(context)) {}

bool ProcessingInfoService::getProperty(const std::string& key, std::string& value) const {
    const auto property = properties_.find(key);
    // A miss leaves `value` untouched.
    if (property == properties_.end()) return false;
    value = property->second;
    return true;
}

void ProcessingInfoService::setProperty(const std::string& key, const std::string& value) {
    // `try_emplace` does not overwrite, so the first value set for a key stays.
    properties_.try_emplace(key, value);
}

}  // namespace ulvo::ozu2
