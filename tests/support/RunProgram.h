#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    long peakKiB;  ///< A child starts with the peak of its parent, so never less than that.
};

/// Looks `program` up in the search path, runs it and waits for its end.
inline ProgramOutput runProgram(std::string program, std::vector<std::string> arguments) {
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const TemporaryDirectory streams;
    const std::string out = streams.write("out");
    const std::string err = streams.write("err");
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, out.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&redirections, STDERR_FILENO, err.c_str(), O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &redirections, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);

    int status = 0;
    rusage usage{};
    if (error != 0 || wait4(child, &status, 0, &usage) != child) throw std::runtime_error("cannot run " + program);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err), usage.ru_maxrss};
}

inline ProgramOutput ulvohost(const std::vector<std::string>& arguments) {
    return runProgram(ZIBO_BINARY_DIR "/bin/ulvohost", arguments);
}

}  // namespace ulvo::test
