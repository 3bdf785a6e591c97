/*
 * Checks encoding, decoding, counting and cutting of UTF-8 at the length limits and on broken
 * input.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {
namespace {

TEST(Utf8, EncodesAndDecodesEachLength) {
    const struct {
        std::uint16_t zeichen;
        std::string bytes;
    } cases[] = {
        {0x7F, "\x7F"}, {0x80, "\xC2\x80"}, {0x7FF, "\xDF\xBF"}, {0x800, "\xE0\xA0\x80"}, {0x20AC, "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        utf8Kodiere(out, c.zeichen);
        EXPECT_EQ(out.str(), c.bytes);

        std::size_t pos = 0;
        EXPECT_EQ(utf8Dekodiere(pos, c.bytes), c.zeichen);
        EXPECT_EQ(pos, c.bytes.size());
        EXPECT_EQ(utf8Dekodiere(pos, c.bytes), UTF8_UNGUELTIG);
        // At the end of the text the position becomes npos; on an invalid sequence it stays put.
        // That is how callers tell the two apart.
        EXPECT_EQ(pos, std::string::npos);
    }
}

TEST(Utf8, AnInvalidSequenceStopsTheDecoderAndMakesBytesCount) {
    for (const std::string fehler : {"\xFC", "\x80", "\xE2\x82", "\xC3x", "\xF0\x9F\x98\x80"}) {
        const std::string text = "ä" + fehler;
        // Position 2 lies just behind the two bytes of "ä".
        std::size_t pos = 2;
        EXPECT_EQ(utf8Dekodiere(pos, text), UTF8_UNGUELTIG);
        EXPECT_EQ(pos, 2U);
        // One bad sequence makes the length fall back to bytes: "ä" plus "\xFC" counts as 3.
        // Cutting instead keeps the characters before the error.
        EXPECT_EQ(utf8Length(text), text.size());
        EXPECT_EQ(utf8Teilstring(text, 0, 9), "ä");
    }
}

TEST(Utf8, CountsAndCutsByCodePoints) {
    EXPECT_EQ(utf8Length("Grüße"), 5U);
    EXPECT_EQ(utf8Teilstring("Grüße", 2, 2), "üß");
    EXPECT_EQ(utf8Teilstring("Grüße", 3, std::string::npos), "ße");
    EXPECT_EQ(utf8Teilstring("Grüße", 0, 0), "");
    EXPECT_EQ(utf8Teilstring("Grüße", 6, 1), "");
}

}  // namespace
}  // namespace olvernrules_48_0
