/*
 * Tests pattern matching on whole UTF-8 texts, the matcher that gives access to groups, and the
 * cache that shares compiled patterns between threads.
 */
#include <array>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "rules/core/support/Regex.h"
#include "tests/support/ThrownMessage.h"

namespace olvernrules_48_0 {
namespace {

TEST(Regex, MatchesWholeTextsOfCodePoints) {
    const struct {
        const char* muster;
        std::string_view text;
        bool passt;
    } cases[] = {
        {"[0-9]+", "123", true},
        {"[0-9]+", "a123", false},
        {"[0-9]+", "123a", false},
        {"[0-9]+$", "123\n", false},
        {"[0-9]+", {"12\0x", 4}, false},
        {"a|ab", "ab", true},
        {".", "€", true},
        {".*", {}, true},
        {".*", "\xFC", false},
    };
    // The whole text has to match: "$" may not stop before the final line feed, the text does not
    // end at its zero byte, and a|ab must go on to its second branch. Invalid UTF-8 fails even
    // against ".*".
    for (const auto& c : cases) EXPECT_EQ(Regex(c.muster).matches(c.text), c.passt) << c.muster << " " << c.text;
}

TEST(Regex, SurvivesHugeSubjectsAndRunawayBacktracking) {
    const std::string riesig(10'000'000, 'a');
    EXPECT_TRUE(Regex("[a-z]*").matches(riesig));
    EXPECT_TRUE(Regex("(a|b)*").matches(riesig.substr(0, 50'000)));
    // This text would fit the pattern, as the shorter one did, but the matcher gives up and
    // reports false. A false can therefore also mean that a limit was reached.
    EXPECT_FALSE(Regex("(a|b)*").matches(riesig));
    EXPECT_FALSE(Regex("(a+)+").matches(std::string(60, 'a') + "!"));
}

TEST(RegexMatcher, GivesTheGroupsOfTheLastMatch) {
    const Regex regex("(a)(x)?(b+)(y)?");
    RegexMatcher matcher(regex, "abb");
    EXPECT_EQ(matcher.group(0), "");
    ASSERT_TRUE(matcher.findNext());
    EXPECT_FALSE(matcher.findNext());
    // matches() starts over on the whole text, although findNext() had already run out.
    ASSERT_TRUE(matcher.matches());

    // The count includes group 0, the whole match. Groups that took no part are empty, and so is
    // index 5, which lies past the end.
    EXPECT_EQ(matcher.groupCount(), 5U);
    const std::array erwartet{"abb", "a", "", "bb", "", ""};
    for (std::size_t n = 0; n < erwartet.size(); ++n) EXPECT_EQ(matcher.group(n), erwartet[n]) << n;
}

// The matcher reads its subject in place, so it takes no string that dies with the statement.
static_assert(std::is_constructible_v<RegexMatcher, const Regex&, const std::string&>);
static_assert(std::is_constructible_v<RegexMatcher, const Regex&, std::string&>);
static_assert(std::is_constructible_v<RegexMatcher, const Regex&, std::string_view>);
static_assert(std::is_constructible_v<RegexMatcher, const Regex&, const char (&)[4]>);
// Temporaries are rejected at compile time, const ones too; for a string_view the caller must keep
// the characters alive.
static_assert(!std::is_constructible_v<RegexMatcher, const Regex&, std::string>);
static_assert(!std::is_constructible_v<RegexMatcher, const Regex&, const std::string>);

TEST(GetRegex, ThrowsForABrokenPatternEveryTime) {
    // The second round ensures that a failed pattern leaves nothing usable in the cache.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(thrownMessage([] { getRegex("(["); }), "Pattern ([ nicht valide");
}

TEST(GetRegex, GivesAllThreadsTheSameObjectPerPattern) {
    std::array<std::vector<const Regex*>, 4> gesehen;
    {
        // Each thread fills only its own list. The jthreads join at the end of this scope, so the
        // lists are complete before their addresses are compared.
        std::vector<std::jthread> threads;
        for (auto& liste : gesehen) {
            threads.emplace_back([&liste] {
                for (std::size_t n = 0; n < 300; ++n) {
                    liste.push_back(&getRegex("x{" + std::to_string(n) + "}"));
                    EXPECT_TRUE(liste.back()->matches(std::string(n, 'x')));
                }
            });
        }
    }
    for (const auto& liste : gesehen) EXPECT_EQ(liste, gesehen.front());
}

}  // namespace
}  // namespace olvernrules_48_0
