/*
 * Checks the bounds, alphabet and word filter of the random generator. No seed is set, so the
 * tests draw large samples and compare sets of results, not sequences.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/RandomGenerator.h"

namespace ulvo::util {
namespace {

TEST(RandomGenerator, DrawsFromAHalfOpenInterval) {
    RandomGenerator random;
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i) {
        drawn.insert(random.nextInt(-1, 2));
        ASSERT_GE(random.nextRandom(), 0);
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // From 5 up to but excluding 5 there is nothing to draw.
    EXPECT_THROW(random.nextInt(5, 5), std::range_error);
}

TEST(RandomGenerator, UsesItsWholeAlphabetAndNoForbiddenWord) {
    RandomGenerator random;
    EXPECT_EQ(random.randomString(0), "");
    const std::string text = random.randomString(5000);
    const std::set used(text.begin(), text.end());
    // The set sorts the characters; the digit 0 and the letter O are absent.
    EXPECT_EQ(std::string(used.begin(), used.end()), "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ");

    // The empty word occurs in every text, so it has to be ignored. The length stays exact despite
    // the filter.
    const std::string filtered = random.randomString(20'000, {"AB", "Z", ""});
    EXPECT_EQ(filtered.size(), 20'000u);
    EXPECT_EQ(filtered.find("AB"), std::string::npos);
    EXPECT_EQ(filtered.find('Z'), std::string::npos);
}

}  // namespace
}  // namespace ulvo::util
