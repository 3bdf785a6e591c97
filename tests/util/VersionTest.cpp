/*
 * Checks how Version gathers numbers from free text into at least four parts, and how it compares
 * them.
 */
#include <gtest/gtest.h>

#include "util/Version.h"

namespace ulvo::util {
namespace {

// Missing parts are filled with zeros but leave the version invalid. 32768 does not fit 16 bits
// and ends the reading, so the 3 and 4 behind it are lost too. A fifth part is kept, yet the
// written form is then empty.
TEST(Version, TakesTheNumbersOutOfAnyText) {
    const struct {
        const char* text;
        std::vector<std::int16_t> parts;
        bool valid;
        const char* written;
    } cases[] = {
        {"V 39-2, 0.0", {39, 2, 0, 0}, true, "39, 2, 0, 0"},
        {"1.2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
        {"32767.32768.3.4", {32767, 0, 0, 0}, false, "32767, 0, 0, 0"},
        {"0.0.0.0.5", {0, 0, 0, 0, 5}, true, ""},
        {nullptr, {0, 0, 0, 0}, false, ""},
    };
    for (const auto& c : cases) {
        const Version version{c.text};
        EXPECT_EQ(version.getParts(), c.parts);
        EXPECT_EQ(version.isValid(), c.valid) << c.written;
        EXPECT_EQ(version.toString(), c.written);
    }
}

TEST(Version, ComparesTheFirstFourPartsAsNumbers) {
    EXPECT_EQ(Version::compare(Version("1.2.3.10"), Version("1.2.3.9")), 1);
    EXPECT_LT(Version("1.9.9.9"), Version("2"));
    EXPECT_LT(Version(-1, 0, 0, 0), Version());
    // The fifth part takes no part in comparison.
    EXPECT_EQ(Version("1.2.3.4.5"), Version(1, 2, 3, 4));
}

}  // namespace
}  // namespace ulvo::util
