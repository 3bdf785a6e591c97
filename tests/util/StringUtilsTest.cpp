/*
 * Checks the string helpers, which work on UTF-8 text. Positions are byte offsets, while widths,
 * cut lengths and search windows count characters. A set or delimiter of several characters mostly
 * means any one of them, but needles and the delimiter of splitAtFirst are matched whole. The
 * tables run sibling functions over the same input to show where they part ways.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/StringUtils.h"

namespace ulvo::util {
namespace {

constexpr auto npos = std::string::npos;
using Texts = std::vector<std::string>;

// The start is a lower bound for the backward searches too: from 5 in "öäxä" only the last "ä" is
// seen, so nothing outside the set is found. With an empty set, findFirstNotOf and findLastOf
// return 0 even though the start is 1. Invalid UTF-8 in the set makes all four searches fail, and
// an invalid byte in the text does not equal a real U+FFFF.
TEST(StringUtils, SearchesByCharacters) {
    const struct {
        const char* text;
        const char* set;
        std::size_t start, firstOf, firstNotOf, lastOf, lastNotOf;
    } cases[] = {
        {"öäxä", "ä", 0, 2, 0, 5, 4},
        {"öäxä", "ä", 5, 5, npos, 5, npos},
        {":ab", ":", 0, 0, 1, 0, 2},
        {"abc", ":", 9, npos, npos, npos, npos},
        {"aä", "", 1, npos, 0, 0, 1},
        {"abc", "a\xFF", 0, npos, npos, npos, npos},
        {"\xFF", "\xEF\xBF\xBF", 0, npos, 0, npos, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.set);
        EXPECT_EQ(findFirstOf(c.text, c.set, c.start), c.firstOf);
        EXPECT_EQ(findFirstNotOf(c.text, c.set, c.start), c.firstNotOf);
        EXPECT_EQ(findLastOf(c.text, c.set, c.start), c.lastOf);
        EXPECT_EQ(findLastNotOf(c.text, c.set, c.start), c.lastNotOf);
    }
}

TEST(StringUtils, SearchesForNeedles) {
    EXPECT_EQ(findInFirstCharacters("ääbc", "bc", 4), 4u);
    // The needle has to lie wholly within the window, and three characters end in the middle of
    // "bc".
    EXPECT_EQ(findInFirstCharacters("ääbc", "bc", 3), npos);
    EXPECT_EQ(findInFirstCharacters("", "", 0), 0u);
    // The results fit matches taken from the left without overlap: "aaaa" is two pairs, "aaa"
    // leaves one letter over. A text that is itself the needle does not count.
    EXPECT_TRUE(endsWithOccurrence("aaaa", "aa"));
    EXPECT_FALSE(endsWithOccurrence("aaa", "aa"));
    EXPECT_FALSE(endsWithOccurrence("aa", "aa"));
    EXPECT_EQ(count("a/b/c", '/'), 2u);
    // Other characters are skipped and "-" is no sign: 1 + 9 + 5.
    EXPECT_EQ(sumOfDigits("1ä9-5"), 15);
    EXPECT_EQ(compareIgnoreCase("ÄRGER", "ärger"), 0);
    EXPECT_LT(compareIgnoreCase("a", "AB"), 0);
    // Umlauts are folded for case but still sort behind "z", not next to "a".
    EXPECT_GT(compareIgnoreCase("Ä", "z"), 0);
}

// Only space, tab, carriage return and line feed are trimmed by default, so "\v" and "\f" stay.
// The incomplete sequence after "a" must survive byte for byte.
TEST(StringUtils, TrimsWithoutTouchingWhatStays) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"", ""}, {"   ", ""}, {" \t\r\na b\n ", "a b"}, {" 😀 ", "😀"}, {"a\xE2  ", "a\xE2"}, {"\va\f", "\va\f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim(c.text), c.trimmed);
        std::string text = c.text;
        trimInPlace(text);
        EXPECT_EQ(text, c.trimmed);
    }
    EXPECT_EQ(trimLeftCopy(" a "), "a ");
    // "¤" and "ä" end in the same byte, 0xA4, so trimming by bytes would damage the "¤".
    EXPECT_EQ(trimRightCopy("ä¤ää", "ä"), "ä¤");
    // An invalid set trims nothing.
    EXPECT_EQ(trimRightCopy("abc", "c\xFF"), "abc");
}

TEST(StringUtils, SplitKeepsEmptyPieces) {
    EXPECT_EQ(split("", ","), Texts{""});
    // A delimiter at the end yields a last empty piece.
    EXPECT_EQ(split("a,,b€c,", ",€"), (Texts{"a", "", "b", "c", ""}));
    EXPECT_EQ(split("a,b", ""), Texts{"a,b"});

    std::string text = "a::b::c";
    std::string after;
    // The text is both source and first output, so both parts must be taken before it is
    // overwritten.
    splitAtFirst("::", text, text, after);
    EXPECT_EQ((Texts{text, after}), (Texts{"a", "b::c"}));
    splitAtFirst("::", "a:b", text, after);
    EXPECT_EQ((Texts{text, after}), (Texts{"a:b", ""}));
}

// Both functions remove the token and one delimiter character from the text, so "a, b" leaves " b"
// with its space. Without a delimiter the whole text is the token and the rest becomes empty.
TEST(StringUtils, TakesTokensOffEitherEnd) {
    const struct {
        decltype(nextToken)* take;
        const char* text;
        const char* delimiter;
        Texts tokenAndRest;
    } cases[] = {
        {nextToken, "a/b/c", "/", {"a", "b/c"}}, {nextToken, "a, b", ", ", {"a", " b"}},
        {nextToken, "a€😀", "€", {"a", "😀"}},     {nextToken, "a", "/", {"a", ""}},
        {nextToken, "", "/", {"", ""}},          {popLastToken, "a:b€c", ":€", {"c", "a:b"}},
        {popLastToken, "abc", ":", {"abc", ""}}, {popLastToken, "abc", "", {"abc", ""}},
    };
    for (const auto& c : cases) {
        std::string rest = c.text;
        const std::string token = c.take(rest, c.delimiter);
        EXPECT_EQ((Texts{token, rest}), c.tokenAndRest) << c.text;
    }
}

// Cutting writes invalid bytes back as U+FFFF, even in the part that stays. The exception is
// popLastCharacters when the count covers the whole text: it hands back the original bytes, as the
// last row shows.
TEST(StringUtils, CutsByCharactersAndReencodes) {
    const struct {
        const char* text;
        std::size_t n;
        Texts firstRestLastRest;
    } cases[] = {
        {"äb€d", 1, {"ä", "b€d", "d", "äb€"}},   {"äb€d", 0, {"", "äb€d", "", "äb€d"}},
        {"äb", 5, {"äb", "", "äb", ""}},         {"\xFF-\xFE", 1, {"\uFFFF", "-\uFFFF", "\uFFFF", "\uFFFF-"}},
        {"\xFF", 1, {"\uFFFF", "", "\xFF", ""}},
    };
    for (const auto& c : cases) {
        std::string front = c.text;
        std::string back = c.text;
        // Elements in braces are evaluated from left to right, so front and back are read after
        // the calls have shortened them.
        EXPECT_EQ((Texts{popFirstCharacters(front, c.n), front, popLastCharacters(back, c.n), back}),
                  c.firstRestLastRest);
    }
}

TEST(StringUtils, CutsAroundANeedle) {
    const auto cuts = [](const char* text, const char* needle) {
        return Texts{substringBefore(text, needle), substringBeforeLast(text, needle), substringFrom(text, needle),
                     substringAfterLast(text, needle)};
    };
    EXPECT_EQ(cuts("a--b--c", "--"), (Texts{"a", "a--b", "--b--c", "c"}));
    // Each cut returns the whole text if the needle is missing.
    EXPECT_EQ(cuts("abc", "--"), Texts(4, "abc"));
    EXPECT_EQ(substringAfterLast("abc", ""), "abc");
}

TEST(StringUtils, Edits) {
    // Inserted text is not searched again, or this would not end.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("x%ty%t", "%t", ""), "xy");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // Erasing does look again at what moves together: "xaabby" becomes "xaby" and then "xy".
    EXPECT_EQ(eraseAll("xaabby", "ab"), "xy");
    EXPECT_EQ(eraseAll("abc", ""), "abc");
    EXPECT_EQ(eraseCharacter("äöä", u'ä'), "ö");
    EXPECT_EQ(removeCharacters("aä-ö😀", "-ä"), "aö😀");
    EXPECT_EQ(keepDigits("Aß-1é\xFF"), "1");
    EXPECT_EQ(keepLettersAndDigits("Aß-1é\xFF"), "A1");
    // The German letters include "ß" but not "é".
    EXPECT_EQ(keepGermanLettersAndDigits("Aß-1é\xFF"), "Aß1");
    EXPECT_EQ(ensurePrefix(ensurePrefix("a", "./"), "./"), "./a");
    EXPECT_EQ(ensureSuffix(ensureSuffix("a", ".x"), ".x"), "a.x");
    // The width counts characters, so the two-byte "ä" gets two fill characters.
    EXPECT_EQ(padLeft("ä", 3, u'€'), "€€ä");
    EXPECT_EQ(padRight("ä", 2, '.'), "ä.");
    EXPECT_EQ(padLeft("abc", 2, '0'), "abc");
}

TEST(StringUtils, BuildsTexts) {
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"x"}), "x");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
    // The words come out sorted, and the separator also follows the last one.
    EXPECT_EQ(joinWithSeparator({"b", "a"}, "; "), "a; b; ");
    // Control characters, spaces, "%" and non-ASCII bytes are encoded; "<" and 0x7F are not.
    EXPECT_EQ(percentEncode("\ta ä%<\x7F"), "%09a%20%C3%A4%25<\x7F");
    EXPECT_EQ(formatString(20, "%s=%03d", "a", 7), "a=007");
    // The limit of 3 counts characters of the result without a terminator.
    EXPECT_EQ(formatString(3, "%s=%03d", "a", 7), "a=0");
}

TEST(StringUtils, ScramblingCanBeUndone) {
    // The explicit length keeps the zero byte, which would otherwise end the literal.
    const std::string text{"test.datum\0\xFF", 12};
    EXPECT_EQ(scramble(text).size(), 24u);
    EXPECT_EQ(unscramble(scramble(text)), text);
    // These fail for an odd length, a foreign character and a sign.
    for (const char* bad : {"abc", "1x", "-1"}) EXPECT_THROW(unscramble(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace ulvo::util
