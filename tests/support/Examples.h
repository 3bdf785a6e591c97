#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/support/RunProgram.h"

namespace ulvo::test {

inline constexpr char modulePath[] = ZIBO_BINARY_DIR "/lib/libcheckZiBo.so";

inline constexpr const char* alleDatenarten[] = {
    "AbrufcodeAntrag", "AbrufcodeStorno", "SpezRechtAntrag",    "SpezRechtFreischaltung",
    "SpezRechtListe",  "SpezRechtStorno", "SpezRechtTeilnahme",
};

inline std::string examplePath(const std::string& name) {
    return ZIBO_SOURCE_DIR "/examples/" + name + ".xml";
}

inline std::string example(const std::string& name) {
    return readFile(examplePath(name));
}

/// `text` with its first `from` replaced. Throws when there is none, so that a test cannot pass on an unchanged text.
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::invalid_argument("not in the text: " + std::string(from));
    return text.replace(at, from.size(), to);
}

}  // namespace ulvo::test
