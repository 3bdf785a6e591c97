#pragma once

#include <span>
#include <string>

/// The commands of `ulvohost`. Each takes the arguments behind its name, writes to stdout and gives the exit status.
/// What keeps one from running (a wrong kind, option or file) is an exception with one line for the user.
namespace ulvo::host::command {

using Arguments = std::span<const std::string>;

int check(Arguments arguments);
int services(Arguments arguments);
int info(Arguments arguments);
int lists(Arguments arguments);
int schema(Arguments arguments);

}  // namespace ulvo::host::command
