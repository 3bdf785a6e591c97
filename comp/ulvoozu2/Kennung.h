#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "util/RandomGenerator.h"

namespace ulvo::ozu2 {

/// A random identifier of three characters that contains none of the given words. Two calls may give the same one.
inline std::string erzeugeKennung(const std::set<std::string>& verboten) {
    constexpr std::size_t laenge = 3;
    return util::RandomGenerator().randomString(laenge, verboten);
}

}  // namespace ulvo::ozu2
