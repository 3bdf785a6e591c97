#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "rules/checks/verifiers/VordefinierteTypen.h"

namespace olvernrules_48_0::test {

struct VerifierFall {
    std::string wert;
    unsigned id;
};

/// Expects the verifier of the predefined type to answer each value with its id.
inline void erwarte(const char* typ, std::initializer_list<VerifierFall> cases,
                    IDefdatenSteuernummer* defdaten = nullptr) {
    for (const auto& c : cases) EXPECT_EQ(getFeldtypVerifier(typ).pruefe(c.wert, defdaten), c.id) << c.wert;
}

}  // namespace olvernrules_48_0::test
