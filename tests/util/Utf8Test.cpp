/*
 * Checks the UTF-8 primitives, which move through a text by byte position and deal in 16-bit
 * characters. Four-byte sequences such as emoji therefore count as invalid. Decoding and stepping
 * pass over one byte where no character can be read, so a loop built on them still advances, and
 * npos marks the end.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "util/Utf8.h"

namespace ulvo::util {
namespace {

constexpr auto npos = std::string::npos;

// 0xFFFF reports a failure, but U+FFFF is also a valid character of three bytes, so the position
// is needed to tell them apart. The overlong form of "/" is accepted. The view of two bytes from
// "€" must not be read beyond its end.
TEST(Utf8, DecodesOneCharacterOrStepsOverOneByte) {
    const struct {
        std::string_view text;
        std::uint16_t character;
        std::size_t next;
    } cases[] = {
        {"ab", 'a', 1},      {"äb", 0xE4, 2},          {"€b", 0x20AC, 3},     {"\xC0\xAF", '/', 2}, {"😀", 0xFFFF, 1},
        {"\xA4", 0xFFFF, 1}, {"\xE2\x82z", 0xFFFF, 1}, {{"€", 2}, 0xFFFF, 1}, {"", 0xFFFF, npos},
    };
    for (const auto& c : cases) {
        std::size_t position = 0;
        EXPECT_EQ(decodeNextCharacter(position, c.text), c.character) << c.text;
        EXPECT_EQ(position, c.next) << c.text;
    }
}

TEST(Utf8, WritesTheShortestForm) {
    std::ostringstream out;
    // The characters sit on both sides of the limits between one, two and three bytes.
    for (const char16_t c : std::u16string_view{u"\u007F\u0080\u07FF\u0800\uFFFF"}) writeUtf8Character(out, c);
    EXPECT_EQ(out.str(), "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF");
}

// One invalid sequence makes the count the length in bytes: "a😀" gives 5, not 2. The error is the
// offset of the first bad byte.
TEST(Utf8, CountsBytesOnceATextIsInvalid) {
    const struct {
        const char* text;
        std::size_t error;
        std::size_t count;
    } cases[] = {
        {"", npos, 0}, {"aä€", npos, 3}, {"\xEF\xBF\xBF", npos, 1}, {"ä\xFF", 2, 3}, {"ä\xE2\x82", 2, 4}, {"a😀", 1, 5},
    };
    for (const auto& c : cases) {
        std::size_t error = 0;
        EXPECT_EQ(isValidUtf8(c.text, error), c.error == npos) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(characterCount(c.text), c.count) << c.text;
    }
}

TEST(Utf8, StepsForwardsAndBackwards) {
    const std::string text = "aä€\x80";
    // The last byte is a stray continuation byte and forms a step of its own, from 6 to 7.
    const std::size_t starts[] = {0, 1, 3, 6, 7};
    for (std::size_t i = 1; i < std::size(starts); ++i) {
        EXPECT_EQ(nextCharacterPosition(starts[i - 1], text), starts[i]);
        EXPECT_EQ(previousCharacterPosition(starts[i], text), starts[i - 1]);
    }
    EXPECT_EQ(nextCharacterPosition(7, text), npos);
    EXPECT_EQ(previousCharacterPosition(0, text), npos);
    // Going back from npos starts behind the last byte.
    EXPECT_EQ(previousCharacterPosition(npos, text), 6u);
    EXPECT_EQ(previousCharacterPosition(npos, ""), npos);
}

TEST(Utf8, KnowsByteOrderMarks) {
    for (const char* text : {"\xEF\xBB\xBF<", "\xFF\xFE", "+/v/", "\xDD\x73\x66\x73"})
        EXPECT_TRUE(hasByteOrderMark(text));
    // A mark cut short does not count, nor does "+/v" followed by a character that no mark has
    // there.
    for (const char* text : {"", "\xEF\xBB", "+/v7"}) EXPECT_FALSE(hasByteOrderMark(text));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

}  // namespace
}  // namespace ulvo::util
