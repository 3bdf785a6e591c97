/*
 * Looks up properties in the list and supplies the defaults for those that are absent. The search
 * is linear from the front, which is why the first of two equal keys counts.
 */
#include "comp/ulvoozu2/DataProcessingInfo.h"

#include <algorithm>

#include "util/Conversions.h"

namespace ulvo::ozu2 {

DataProcessingInfo::PropertyList::const_iterator DataProcessingInfo::find(std::string_view key) const {
    return std::ranges::find(properties_, key, &PropertyList::value_type::first);
}

unsigned DataProcessingInfo::getAllowMultipleData() const {
    const auto property = find("allowMultipleData");
    return property == properties_.end() ? 1 : util::toUnsignedInt(property->second);
}

char DataProcessingInfo::getValidReceiver() const {
    const auto property = find("validReceiver");
    // An empty value counts as absent, which also keeps `front()` from being called on an empty
    // string. Of a longer value only the first character counts: "AB" gives 'A'.
    return property == properties_.end() || property->second.empty() ? 'F' : property->second.front();
}

}  // namespace ulvo::ozu2
