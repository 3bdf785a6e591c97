#pragma once

#include <string>

namespace ulvo::ozu2::PrintUtils {

/// How a registration names a print template: its file and its label in one text.
inline std::string joinTemplateInfo(const std::string& datei, const std::string& label) {
    return datei + "*" + label;
}

}  // namespace ulvo::ozu2::PrintUtils
