// A program of its own, so that the ThreadSanitizer build needs no other test.

#include <barrier>
#include <cstddef>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/runtime/Host.h"
#include "tests/support/EveryService.h"

namespace ulvo::test {
namespace {

/// What each thread gets from a module that has only just been loaded.
///
/// The threads wait for each other before every call. Otherwise one would run ahead and build all that is shared, and
/// the locks inside the XML parser would order the others behind it, which hides a race from the sanitizer.
std::vector<std::vector<Outcome>> startCold(std::size_t threadCount) {
    const host::PluginModule module(modulePath);
    std::vector<std::vector<Outcome>> outcomes(threadCount);
    std::barrier together(static_cast<std::ptrdiff_t>(threadCount));
    std::vector<std::thread> threads;
    for (std::vector<Outcome>& own : outcomes) {
        threads.emplace_back([&] { own = useEveryService(module, [&] { together.arrive_and_wait(); }); });
    }
    for (std::thread& thread : threads) thread.join();
    return outcomes;
}

TEST(Threads, EightStartingColdAtOnceGetTheResultsOfOne) {
    const host::Host host(withRuleLog());

    const auto together = startCold(8);
    const std::vector<Outcome> alone = startCold(1).front();
    ASSERT_EQ(alone.front(), (Outcome{.code = 0, .empfaenger = "CS"}));
    for (const std::vector<Outcome>& outcomes : together) EXPECT_EQ(outcomes, alone);
}

}  // namespace
}  // namespace ulvo::test
