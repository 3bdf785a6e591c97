#pragma once

#include <stdexcept>
#include <string>

#include "tests/support/RunProgram.h"

namespace ulvo::test {

/// The text of a PDF in the order of drawing, with a form feed behind each page. Throws for a file that is damaged.
inline std::string pdfText(const std::string& path) {
    const ProgramOutput run = runProgram("pdftotext", {"-raw", "-enc", "UTF-8", path, "-"});
    if (run.status != 0 || !run.err.empty()) throw std::runtime_error("pdftotext " + path + ": " + run.err);
    return run.out;
}

}  // namespace ulvo::test
