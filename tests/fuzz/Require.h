#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace ulvo::test {

/// Ends the run in a way that makes libFuzzer keep the input.
inline void require(bool holds, std::string_view fault) {
    if (holds) return;
    std::cerr << "Fault: " << fault << '\n';
    std::abort();
}

}  // namespace ulvo::test
