/*
 * Checks compiling a Regex and walking a RegexMatcher over one subject. The matcher keeps its
 * place: every find() moves on to the next match, and the groups, prefix and suffix then describe
 * that match.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/Regex.h"

namespace ulvo::util {
namespace {

// Alternatives are tried from left to right, so "a|ab" settles for "a" and does not cover "ab".
// Without UTF mode "." takes one byte, half of "ä"; with it, the invalid byte 0xFF matches
// nothing.
TEST(Regex, MatchesWhenTheFirstMatchCoversTheSubject) {
    const struct {
        const char* pattern;
        bool utf;
        std::string subject;
        bool matches;
    } cases[] = {
        {"ab|a", true, "ab", true}, {"a|ab", true, "ab", false}, {"b", true, "ab", false},    {"x*", true, "", true},
        {".", true, "ä", true},     {".", false, "ä", false},    {".*", true, "\xFF", false},
    };
    for (const auto& c : cases) {
        const Regex regex{c.pattern, c.utf};
        RegexMatcher matcher{regex, c.subject};
        matcher.find();
        EXPECT_EQ(matcher.matches(), c.matches) << c.pattern << " on " << c.subject;
    }
}

TEST(Regex, WalksFromMatchToMatch) {
    constexpr std::uint32_t caseless = 0x8;
    const Regex regex{"(-)?([a-z]+)", true, caseless};
    const std::string subject = "1 -AB, c!";
    RegexMatcher matcher{regex, subject};
    const auto pieces = [&] {
        return std::vector{matcher.prefix(), matcher.group(1), matcher.group(2), matcher.group(3), matcher.suffix()};
    };
    using Texts = std::vector<std::string>;

    // The count includes group 0, the whole match. Group 3 is therefore out of range and reads as
    // empty.
    EXPECT_EQ(matcher.groupCount(), 3u);
    // Before the first find() the whole subject is suffix.
    EXPECT_EQ(pieces(), (Texts{"", "", "", "", subject}));
    ASSERT_TRUE(matcher.find());
    EXPECT_EQ(pieces(), (Texts{"1 ", "-", "AB", "", ", c!"}));
    ASSERT_TRUE(matcher.find());
    // The prefix starts where the previous match ended, not at the start of the subject. Group 1
    // took no part and must not keep the earlier "-".
    EXPECT_EQ(pieces(), (Texts{", ", "", "c", "", "!"}));
    // A span holds the start and the end behind the last character.
    EXPECT_EQ(matcher.groupSpan(0), RegexMatcher::Span(7, 8));
    EXPECT_FALSE(matcher.find());
}

TEST(Regex, NamesAPatternThatDoesNotCompile) {
    try {
        const Regex regex{"(a", true};
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Pattern (a nicht valide");
    }
}

TEST(Regex, TellsItsUnicodeVersion) {
    const Regex threeNumbers{R"(\d+\.\d+\.\d+)", false};
    const std::string version = getUnicodeVersion();
    // matches() also works on a fresh matcher, without a find() before it.
    EXPECT_TRUE(RegexMatcher(threeNumbers, version).matches()) << version;
}

}  // namespace
}  // namespace ulvo::util
