// Leaks show when this runs under AddressSanitizer: once the module is gone, nothing points to what it kept.

#include <string>

#include <gtest/gtest.h>

#include "host/runtime/Host.h"
#include "tests/support/EveryService.h"

namespace ulvo::test {
namespace {

bool moduleIsMapped() {
    return readFile("/proc/self/maps").find("libcheckZiBo.so") != std::string::npos;
}

TEST(Unloading, LeavesNothingOfTheModuleBehind) {
    std::vector<Outcome> first;
    for (int round = 0; round < 4; ++round) {
        const host::Host host;
        {
            const host::PluginModule module(modulePath);
            ASSERT_TRUE(moduleIsMapped());
            const std::vector<Outcome> outcomes = useEveryService(module);
            if (round == 0) first = outcomes;
            EXPECT_EQ(outcomes, first);
        }
        ASSERT_FALSE(moduleIsMapped()) << "round " << round;
    }
}

}  // namespace
}  // namespace ulvo::test
