#pragma once

#include <span>
#include <string>

#include "host/runtime/Host.h"
#include "host/runtime/Request.h"

namespace ulvo::host {

/// What the command line of `ulvohost check` asks for.
struct CheckOptions {
    std::string file;
    RequestOptions request;
    Settings settings;
    int logLevel = plugin2::iface::loglevel::error;
};

/// `arguments` are those behind the word "check"; options may stand anywhere among them.
/// Throws `std::invalid_argument` with a line for the user.
CheckOptions parseCheckOptions(std::span<const std::string> arguments);

}  // namespace ulvo::host
