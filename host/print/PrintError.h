#pragma once

#include <stdexcept>

namespace ulvo::host {

/// A failure of the engine itself, with a line for the log. It does not leave the engine.
class PrintError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ulvo::host
