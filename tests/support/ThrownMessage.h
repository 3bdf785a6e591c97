#pragma once

#include <stdexcept>
#include <string>

/// The message of the `Exception` that `action` throws, or "(nothing thrown)". Other exceptions fail the test.
template <typename Exception = std::runtime_error, typename Action>
std::string thrownMessage(Action action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}
