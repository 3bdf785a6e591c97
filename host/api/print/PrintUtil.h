#pragma once

#include <list>
#include <string>
#include <string_view>

namespace ulvo::print2 {

/// Appends the parts of `text` between the occurrences of `separator`, which is not empty, in order and untrimmed.
/// Empty parts are left out.
void PrintUtil_splitStringX(std::string_view text, std::string_view separator, std::list<std::string>& parts);

}  // namespace ulvo::print2
