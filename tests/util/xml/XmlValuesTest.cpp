/*
 * Checks the one-call helpers that replace or read the value at a path in an XML text, including
 * the wording of their errors. Replacement must leave the bytes around the value untouched.
 */
#include <gtest/gtest.h>

#include "tests/support/XercesEnvironment.h"
#include "util/xml/XmlValues.h"

namespace ulvo::util::xml {
namespace {

// Compares only the beginning of the message, so details that follow it may vary. ADD_FAILURE
// records the missing exception without leaving the function.
template <typename Call>
void expectFailure(Call call, const std::string& start) {
    try {
        call();
        ADD_FAILURE() << "no exception: " << start;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, start.size()), start);
    }
}

TEST(XmlValues, ReplacingKeepsEveryOtherByte) {
    const struct {
        const char* xml;
        const char* xpath;
        const char* output;
    } cases[] = {
        {"<a><b>x</b><b></b></a>", "/a/b", "<a><b>z</b><b>z</b></a>"},
        {"<a xmlns:p='u'><p:b  c='/>' /></a>", "/a/b", "<a xmlns:p='u'><p:b  c='/>' >z</p:b></a>"},
        {"\xEF\xBB\xBF<!--ä-->\r\n<a>x</a >\n", "/a", "\xEF\xBB\xBF<!--ä-->\r\n<a>z</a >\n"},
        {"<a><b>1<b>2</b>3</b><b/></a>", "//b", "<a><b>z</b><b>z</b></a>"},
        {"<a b='x'/>", "/a/@b", "<a b='x'/>"},
    };
    // An empty tag is opened up to take the value, and the "/>" inside its attribute must not be
    // mistaken for its end. A match nested in another disappears with the outer value, and an
    // attribute path changes nothing.
    for (const auto& c : cases) EXPECT_EQ(replaceValue(c.xml, c.xpath, "z"), c.output);
    expectFailure([] { replaceValue("<a><b/>", "/a/b", "z"); },
                  "Fehler beim Transformieren der XML-Daten (XPath: /a/b): Fehler beim Einlesen");
}

TEST(XmlValues, ReadsTheFirstValue) {
    EXPECT_EQ(readValue("<a>x &amp; y</a>", "/a"), "x & y");
    EXPECT_EQ(readRawValue("<a>x &amp; y</a>", "/a"), "x &amp; y");
    // A path without a match gives the same result as an empty value.
    EXPECT_EQ(readValue("<a>x</a>", "/b"), "");
    // The stray "<" comes after the value was found and raises no error, whereas the unclosed
    // element below does.
    EXPECT_EQ(readValue("<a>x</a><", "/a"), "x");
    expectFailure([] { readRawValue("<a>", "/a"); },
                  "Fehler beim Lesen der XML-Daten (XPath: /a): Fehler beim Einlesen");
    // Inside CDATA the characters are plain text, so no reference is resolved.
    EXPECT_EQ(readValue("<a><![CDATA[&#;]]></a>", "/a"), "&#;");
    expectFailure([] { readValue("<a><!--&#;--></a>", "/a"); },
                  "Fehler beim Lesen der XML-Daten (XPath: /a): "
                  "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
}

}  // namespace
}  // namespace ulvo::util::xml
