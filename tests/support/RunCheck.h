#pragma once

#include <string>
#include <vector>

#include "tests/support/RunProgram.h"

namespace ulvo::test {

/// `ulvohost check` on a payload text.
inline ProgramOutput check(const std::string& kind, const std::string& xml, std::vector<std::string> options = {}) {
    const TemporaryDirectory folder;
    options.insert(options.begin(), {"check", kind, folder.write("payload.xml", xml)});
    return ulvohost(options);
}

/// The code of the last line.
inline int resultCode(const ProgramOutput& run) {
    const std::string label = "Ergebnis\t";
    return std::stoi(run.out.substr(run.out.rfind(label) + label.size()));
}

}  // namespace ulvo::test
