/*
 * Covers the small text helpers, mainly at their edges: empty parts, texts made up only of trimmed
 * characters, and bytes beyond ASCII.
 */
#include <gtest/gtest.h>

#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

using Texte = std::vector<std::string>;

TEST(Text, SplitAppendsAndKeepsEmptyParts) {
    Texte teile;
    for (const char* text : {"a$$b", "c$", ""}) split(text, '$', teile);
    // "a$$b" gives three parts, "c$" two and the empty text one, all appended to the same list.
    EXPECT_EQ(teile, (Texte{"a", "", "b", "c", "", ""}));
    EXPECT_EQ(join(teile, '$'), "a$$b$c$$");
    EXPECT_EQ(join({"", "x"}, ", "), ", x");
    EXPECT_EQ(indexOf(teile, ""), 1);
    EXPECT_EQ(indexOf(teile, "x"), -1);
}

TEST(Text, ReplacingNeverRescansInsertedText) {
    EXPECT_EQ(replaceAll("d.d.", "d", "dd"), "dd.dd.");
    // The first two letters become one and the third is left over; scanning the result again would
    // shrink it to "a".
    EXPECT_EQ(replaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceChars("a.b-c", ".-", "(.)"), "a(.)b(.)c");
    EXPECT_EQ(replaceChar("1,2,3", ',', '.'), "1.2.3");
}

TEST(Text, TrimsAndOnlyTrimRechtsKeepsATextOfSetCharacters) {
    EXPECT_EQ(trimLinks("00100", "0"), "100");
    EXPECT_EQ(trimRechts("00100", "0"), "001");
    EXPECT_EQ(trimRechts("  ", " "), "  ");
    EXPECT_EQ(trim("  ", " "), "");
    EXPECT_EQ(trimStandard("\v\f a b\r\n\t"), "a b");
    EXPECT_EQ(ohneRandzeichen("'ab'"), "ab");
    EXPECT_EQ(ohneRandzeichen("'"), "");
}

TEST(Text, WhiteSpaceIsPeeledOneKindAfterAnother) {
    for (const char* text : {"", " \t\n\r\n\t ", "\r"}) EXPECT_TRUE(istNurLeerraum(text)) << text;
    // In "\t \t" no spaces lie outside, then the tabs go, and the space left inside is not looked
    // at again.
    for (const char* text : {"\t \t", " a ", "\v"}) EXPECT_FALSE(istNurLeerraum(text)) << text;
}

TEST(Text, LeavesBytesBeyondAsciiAlone) {
    // "@" and "[" are the direct neighbours of A and Z in ASCII.
    EXPECT_EQ(toLower("@AZ[Ä"), "@az[Ä");
    EXPECT_FALSE(istZiffernfolge("1²"));
}

}  // namespace
}  // namespace olvernrules_48_0
