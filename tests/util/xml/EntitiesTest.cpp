/*
 * Checks turning raw XML content into text. Decoding resolves references and unwraps CDATA but
 * leaves other markup in place, while textContent drops the markup as well.
 */
#include <gtest/gtest.h>

#include "util/xml/Entities.h"
#include "util/xml/XmlResultSet.h"

namespace ulvo::util::xml {
namespace {

std::string decode(std::string_view raw) {
    return decodeEntities(raw.data(), raw.size());
}

// References are resolved once, so "&amp;amp;" yields "&amp;", and the names ignore case. CDATA
// content is copied unchanged, even if its end is missing, and a CDATA start within a comment or
// processing instruction has no effect.
TEST(DecodeEntities, ResolvesReferences) {
    const struct {
        const char* raw;
        const char* text;
    } cases[] = {
        {"a &amp;amp; b", "a &amp; b"},
        {"&AMP;&Lt;&QUOT;&gt;&apos;", "&<\">'"},
        {"&#65;&#x42;&#x000000063;", "ABc"},
        {"&#xe4;&#x20AC;", "ä€"},
        {"&#x1F600;&#1114111;", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {"&#xD7FF;&#xE000;", "\xED\x9F\xBF\xEE\x80\x80"},
        {"<![CDATA[x]]>", "x"},
        {"<![CDATA[a & b]]>", "a & b"},
        {"<![CDATA[&amp;]]>&amp;<![CDATA[]]><![CDATA[&#;<b>]]>", "&amp;&&#;<b>"},
        {"<b>&lt;<![CDATA[<]]></b><![CDATA[x", "<b><<</b>x"},
        {"<!--<![CDATA[-->&amp;<?p <![CDATA[?>&lt;<!--]]>-->", "<!--<![CDATA[-->&<?p <![CDATA[?><<!--]]>-->"},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.raw), c.text) << c.raw;
}

// 4294967361 is 2^32 + 65 and would pass as "A" if it wrapped. Zero, surrogates and values above
// 0x10FFFF are refused too.
TEST(DecodeEntities, OneInvalidReferenceEmptiesTheValue) {
    for (const char* raw : {"a &nbsp; b", "a & b", "a&", "a&#", "a&#65", "a&#1a;", "a&#X41;", "a&#-1;", "a&#x110000;",
                            "a&#4294967361;", "a&#0;", "a&#x000;", "a&#xD800;", "a&#56319;", "a&#xDFFF;"}) {
        EXPECT_EQ(decode(raw), "") << raw;
    }
    // The length stops before the semicolon.
    EXPECT_EQ(decodeEntities("a&amp;", 5), "");
    // A reference without any digits throws instead of emptying the value.
    EXPECT_THROW(decode("&#;"), XmlResultSet::ParseException);
    EXPECT_THROW(decode("&#x;"), XmlResultSet::ParseException);
}

TEST(TextContent, KeepsOnlyTheCharacters) {
    // The "<!--" from CDATA opens no comment. A ">" in a quoted attribute does not end the tag,
    // but quotes mean nothing in a processing instruction.
    EXPECT_EQ(textContent("a&lt;<![CDATA[&#;<!--]]><!--> & <x>--><?p '>?><b c='>' d=\"'\">b</b><e/>&#33;"),
              "a<&#;<!--b!");
}

}  // namespace
}  // namespace ulvo::util::xml
