/*
 * Checks the character table against itself and against ISO-8859-15, then the functions for case
 * mapping, permitted text and dumping. Texts are UTF-8 and positions in them are byte offsets,
 * with npos for "nothing found".
 */
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "util/CharacterTable.h"
#include "util/StringUtils.h"

namespace ulvo::util {
namespace {

constexpr auto npos = std::string::npos;

TEST(CharacterTable, IsConsistentInItselfAndWithLatin9) {
    int characters = 0;
    int eightBitCharacters = 0;
    for (char16_t code = 0; code < noCharacter; ++code) {
        const CharacterInfo& info = getCharacterInfo(code);
        // A code without an entry answers with noCharacter and is left out of both counts.
        if (info.code == noCharacter) continue;
        ++characters;
        ASSERT_EQ(info.code, code);
        // Case partners must point back at each other. ẞ is the exception: it becomes ß in lower
        // case, but ß stays as it is in upper case.
        if (info.otherCase != 0 && code != u'ẞ') {
            EXPECT_EQ(getCharacterInfo(info.otherCase).otherCase, code);
        }
        if (info.inEightBitSet) {
            ++eightBitCharacters;
            EXPECT_EQ(platform::fromUtf16({&code, 1}, "ISO-8859-15").value,
                      std::string(1, static_cast<char>(info.eightBitCode)));
        }
    }
    // The fixed totals catch an entry that is lost or added although the table still agrees with
    // itself.
    EXPECT_EQ(characters, 481);
    EXPECT_EQ(eightBitCharacters, 186);
}

TEST(CharacterTable, DescribesCharacters) {
    const struct {
        char16_t code;
        int characterClass, subclass, eightBitCode;
    } cases[] = {
        {u'\t', 0, 1, 9},   {u' ', 14, 15, 0x20}, {u'½', 2, 0, 0}, {u'«', 4, 11, 0xAB},    {u'ª', 5, 7, 0xAA},
        {u'¶', 8, 0, 0xB6}, {u'€', 8, 13, 0xA4},  {u'Ș', 5, 6, 0}, {u'\u00A0', 20, 20, 0}, {u'Ω', 20, 20, 0},
    };
    // Expected eight-bit codes are those of ISO-8859-15, hence 0xA4 for the euro sign. The
    // no-break space gets the same answer as Ω, although that character set contains it.
    for (const auto& c : cases) {
        const CharacterInfo& info = getCharacterInfo(c.code);
        EXPECT_EQ(std::tie(info.characterClass, info.subclass, info.eightBitCode),
                  std::tie(c.characterClass, c.subclass, c.eightBitCode))
            << int{c.code};
    }
}

TEST(CharacterTable, MapsCase) {
    EXPECT_EQ(toLower("ÄÖÜ ẞ Ÿ J\u030C İ Ậ Ω \uFFFF"), "äöü ß ÿ ǰ İ Ậ Ω \uFFFF");
    EXPECT_EQ(toUpper("äöüß ÿ ǰ ı µ ω"), "ÄÖÜß Ÿ J\u030C ı µ ω");
    // A lone 0xC4 is not valid UTF-8; it is taken as the eight-bit Ä and comes back as UTF-8.
    EXPECT_EQ(toLower("\xC4X"), "äx");
}

TEST(CharacterTable, NamesTheFirstCharacterThatIsNotPermitted) {
    const struct {
        const char* text;
        std::size_t error, eightBitError;
    } cases[] = {
        {"", npos, npos},
        {"Müller €", npos, npos},
        {"Dvořák", npos, 3},
        {"a\n", npos, 1},
        {"N\u0302\u0302", npos, 1},
        {"J\u030C", npos, 1},
        {"A\u0302", 1, 1},
        {"j\u030C", 1, 1},
        {"\u0302", 0, 0},
        {"a😀", 1, 1},
        {"a\xE4", 1, 1},
    };
    for (const auto& c : cases) {
        // Each text is tried against the full set and the eight-bit set. "Dvořák" passes the first
        // and fails the second at byte 3, where ř begins.
        for (const bool eightBitOnly : {false, true}) {
            const std::size_t expected = eightBitOnly ? c.eightBitError : c.error;
            // Starts at 0, so that a call which succeeds without writing npos is noticed.
            std::size_t error = 0;
            EXPECT_EQ(isPermittedText(c.text, eightBitOnly, error), expected == npos) << c.text;
            EXPECT_EQ(error, expected) << c.text;
        }
    }
    // ř occupies bytes 2 and 3, so the two results are its first byte and the offset just past it.
    // The line feed before it is not reported.
    EXPECT_EQ(findFirstNonEightBitCharacter("a\nřb", false), 2u);
    EXPECT_EQ(findFirstNonEightBitCharacter("a\nřb", true), 4u);
    EXPECT_EQ(findFirstNonEightBitCharacter("ä\t", true), npos);
}

TEST(CharacterTable, DumpsSixteenCodesToALine) {
    ::testing::internal::CaptureStdout();
    dumpCharacterTable();
    const std::string dump = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(dump, ','), 650u);
    // An entry such as "0x20AC, " takes 8 characters, so the first line break is at 128.
    EXPECT_EQ(dump.find('\n'), 16 * 8u);
    EXPECT_TRUE(dump.ends_with("0x1EF9, 0x20AC, 0xFFFF, \n"));
}

}  // namespace
}  // namespace ulvo::util
