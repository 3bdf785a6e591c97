#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ulvo::plugin2::iface {

/// The properties of a data kind as (key, value); the order is significant.
using PropertyList = std::vector<std::pair<std::string, std::string>>;

}  // namespace ulvo::plugin2::iface
