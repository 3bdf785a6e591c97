#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "tests/support/TemporaryDirectory.h"

namespace ulvo::test {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct ProgramOutput {
    int status;  ///< -1 when a signal ended the program.
    std::string out;
    std::string err;
};

inline ProgramOutput runProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const auto quoted = [](const std::string& word) {
        std::string text = " '";
        for (const char c : word) text += c == '\'' ? std::string(R"('\'')") : std::string(1, c);
        return text + "'";
    };
    const TemporaryDirectory streams;
    std::string command = "exec" + quoted(program);
    for (const std::string& argument : arguments) command += quoted(argument);
    command += " >" + quoted(streams / "out") + " 2>" + quoted(streams / "err");

    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(streams / "out"), readFile(streams / "err")};
}

inline ProgramOutput ulvohost(const std::vector<std::string>& arguments) {
    return runProgram(ZIBO_BINARY_DIR "/bin/ulvohost", arguments);
}

}  // namespace ulvo::test
