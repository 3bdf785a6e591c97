/*
 * Checks parseXml, which runs a tree of path queries over one XML text and collects the matches in
 * an XmlResultSet. The matches are spans into the caller's bytes and are decoded only when read as
 * strings, so the text must outlive the result. Faulty XML is reported through an error code and
 * message, and the values found before it remain readable. With a ParserContext, a later call goes
 * on where the previous one stopped.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "tests/support/XercesEnvironment.h"
#include "util/xml/ParseXml.h"
#include "util/xml/ParserContext.h"

namespace ulvo::util::xml {
namespace {

using Texts = std::vector<std::string>;
using Scopes = std::vector<XmlResultSet::Namespaces>;

// The number beside a path limits its matches: -1 takes all of them and 0 none.
XmlQuery columns(std::initializer_list<XmlQuery> children, XmlQuery parent = {}) {
    for (const XmlQuery& child : children) parent.add(child);
    return parent;
}

// Pass a literal or a named string as xml, since a temporary would be gone before the result is
// used.
XmlResultSet parse(std::string_view xml, const XmlQuery& query, const std::string& encoding = "",
                   ParserContext* context = nullptr, const std::string& stop = "") {
    XmlResultSet result;
    return parseXml(result, xml.data(), xml.size(), query, stop, context, encoding);
}

Texts raw(const XmlResultSet& result, std::size_t column = 0) {
    Texts texts;
    for (const auto& [data, length] : result.getRawValues(column)) texts.emplace_back(data, length);
    return texts;
}

// Paths ignore namespace prefixes, and an index counts only siblings, so a[2] skips the nested
// "a". Nested matches are listed as they end, the inner one first. An attribute that only the DTD
// supplies has no bytes in the document and gives an empty value.
TEST(ParseXml, FindsTheBytesOfEachValue) {
    const struct {
        const char* xml;
        const char* xpath;
        Texts values;
    } cases[] = {
        {"<a><b>1</b><b/><b></b><b>&lt;</b></a>", "/a/b", {"1", "", "", "&lt;"}},
        {"<a><b>1</b><!--c--><![CDATA[d]]>\r\n</a>", "/a", {"<b>1</b><!--c--><![CDATA[d]]>\r\n"}},
        {"<r><s><a>1</a></s><a>2</a><b/><a>3</a></r>", "/r/a[2]", {"3"}},
        {"<a><b>1<b>2</b></b></a>", "//b", {"2", "1<b>2</b>"}},
        {"<p:a xmlns:p='u'><p:b>ä😀</p:b><b>€</b></p:a>", "/a/b", {"ä😀", "€"}},
        {"<a\txmlns='u'\ny = \"'>\" x\n=\n'\"1' />", "/a/@x", {"\"1"}},
        {"<a xmlns:x='u' x='1'/>", "/a/@x", {"1"}},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA 'd'>]><a y='1'>'2'</a>", "/a/@x", {""}},
        {"\xEF\xBB\xBF<a>1</a>", "/a", {"1"}},
        {"\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- 'c' --><a x='1'/>", "/a/@x", {"1"}},
    };
    for (const auto& c : cases) {
        for (const char* encoding : {"", "UTF-8"}) {
            const XmlResultSet result = parse(c.xml, XmlQuery::forPath(c.xpath), encoding);
            EXPECT_EQ(result.getErrorMessage(), "") << c.xml;
            EXPECT_EQ(raw(result), c.values) << c.xml;
        }
    }
}

TEST(ParseXml, RecordsElementsAndTheirOwnNamespaces) {
    const std::string xml = "<p:a xmlns:p='u' xmlns='v' x='1'> <p:b>2</p:b> </p:a>";
    const XmlResultSet result = parse(xml, columns({{"/none", -1}, {"/a/b", -1}, {"/a/@x", -1}}));
    // A path without matches is not found by name, but it keeps its place: "/a/b" is still column
    // 1.
    EXPECT_EQ(result.findColumn("/none"), std::string::npos);
    EXPECT_EQ(result.findColumn("/a/b"), 1u);
    EXPECT_EQ(result.getXPath("/a/b"), "/a/b");
    EXPECT_EQ(result.getXPath("/none"), "");
    // Only declarations made on the element itself are listed, hence one empty scope here. An
    // attribute reports those of its element.
    EXPECT_EQ(result.getNamespaces("/a/b"), Scopes(1));
    EXPECT_EQ(result.getNamespaces("/a/@x"), (Scopes{{{"", "v"}, {"p", "u"}}}));

    const char* data = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(result.getElement(1, 0, data, length));
    EXPECT_EQ(std::string(data, length), "<p:b>2</p:b>");
    ASSERT_TRUE(result.getElement(2, 0, data, length));
    // An attribute has no element text, so the call succeeds with an empty span at the start of
    // the document.
    EXPECT_EQ(XmlResultSet::Span(data, length), XmlResultSet::Span(xml.data(), 0));
    EXPECT_FALSE(result.getElement(1, 1, data, length));
    EXPECT_FALSE(result.getRawValue(7, data, length));
}

TEST(ParseXml, GivesEachMatchItsOwnNestedSet) {
    // Each "/a/b" match gets its own nested set with the columns "@id" and "/c", and each "/c" in
    // turn one with "d".
    const XmlQuery query = XmlQuery::forQuery(columns({{"@id", 1}, columns({{"d", -1}}, {"/c", -1})}, {"/a/b", -1}));
    const XmlResultSet result = parse("<a><b id='1'><c><d>x</d><d>y</d></c><c/></b><b/><b id='3'/></a>", query);
    const auto sets = result.getSubResultSets("/a/b");
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].getString("@id"), "1");
    EXPECT_EQ(sets[0].count("/c"), 2u);
    EXPECT_EQ(sets[0].getSubResultSet("/c").getStrings("d"), (Texts{"x", "y"}));
    EXPECT_FALSE(sets[1].hasValue(0));
    EXPECT_EQ(sets[2].getString(0), "3");
    // The third "b" has an id but no "c", so asking for the nested set returns one that carries an
    // error instead of throwing.
    EXPECT_EQ(sets[2].getSubResultSet(1).getErrorCode(), 5);
    EXPECT_EQ(sets[2].getSubResultSet(1).getErrorMessage(), "No results");
}

// Parsing ends as soon as every limit is reached, so the mismatched end tag goes unnoticed in the
// first two calls. A column with -1 is never satisfied, which makes the third call run into the
// error.
TEST(ParseXml, StopsOnlyWhenEveryQueryIsSatisfied) {
    const char* const broken = "<a x='0'><b>1</b><b>2</b>\n</c>";
    EXPECT_FALSE(parse(broken, columns({{"/a/@x", 1}})).hasError());
    EXPECT_FALSE(parse(broken, columns({{"/a/b", 2}, {"/a/@x", 1}})).hasError());

    const XmlResultSet result = parse(broken, columns({{"/a/b", 1}, {"/a/b", -1}, {"/a/b", 0}}));
    EXPECT_EQ(result.getErrorCode(), 3);
    EXPECT_TRUE(
        result.getErrorMessage().starts_with("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 3. Nachricht: \""))
        << result.getErrorMessage();
    // The matches collected before the error are kept.
    EXPECT_EQ(raw(result, 0), Texts{"1"});
    EXPECT_EQ(raw(result, 1), (Texts{"1", "2"}));
    EXPECT_EQ(raw(result, 2), Texts{});
}

// References are decoded even inside a comment, so this one without digits throws. A handler
// around getStrings() finds no path in the exception.
TEST(ParseXml, OnlyGetStringNamesTheColumnThatFailsToDecode) {
    const XmlResultSet result = parse("<a><!--&#;--></a>", XmlQuery::forPath("/a"));
    const auto xpathOf = [](auto read) -> std::string {
        try {
            read();
        } catch (const XmlResultSet::ParseException& error) {
            return error.xpath;
        }
        return "no exception";
    };
    EXPECT_EQ(xpathOf([&] { result.getString(0); }), "/a");
    EXPECT_EQ(xpathOf([&] { result.getStrings(0); }), "");
}

// The expected encoding is compared without regard to case or surrounding spaces. If none is
// expected, any declared one that can be read is accepted.
TEST(ParseXml, ChecksTheDeclaredEncoding) {
    const XmlQuery query = XmlQuery::forPath("/a");
    const char* const latin = "<?xml version='1.0' encoding='iso-8859-15'?><a>x</a>";
    const XmlResultSet wrong = parse(latin, query, "UTF-8");
    EXPECT_EQ(wrong.getErrorCode(), 1);
    EXPECT_EQ(wrong.getErrorMessage(),
              R"(Falsches Encoding der XML-Daten: "iso-8859-15". Erwartetes Encoding ist "UTF-8")");
    EXPECT_TRUE(wrong.isEncodingDeclared());

    EXPECT_EQ(parse(latin, query).getString(0), "x");
    EXPECT_EQ(parse(latin, query, "ISO-8859-15").getString(0), "x");
    EXPECT_EQ(parse("<?xml version='1.0' encoding='UTF-8'?><a>x</a>", query, " utf-8 ").getString(0), "x");
    EXPECT_FALSE(parse("<?xml version='1.0'?><a/>", query, "UTF-8").isEncodingDeclared());
    EXPECT_EQ(XmlResultSet(std::vector<XmlResultSet::Column>(), "x-none", false).getErrorMessage(),
              "Konnte Transcoder fuer \"x-none\" nicht initialisieren");
}

TEST(ParseXml, AContextContinuesTheDocument) {
    const char* const xml = "<a><c>0</c><b x='1'><c>1</c></b><b><c>2</c></b></a>";
    ParserContext context;
    // The index is not a number, so this throws while the context is still at the start of the
    // document.
    EXPECT_THROW(parse(xml, XmlQuery::forPath("/a[x]"), "", &context), boost::bad_lexical_cast);
    // The stop path halts at the first "b" before its attributes are matched, so "@x" has no
    // value.
    EXPECT_FALSE(parse(xml, XmlQuery::forPath("/a/b/@x"), "", &context, "/a/b").hasValue(0));
    // The "c" with 0 has already been passed, and the limit of 1 stops the parser behind the next
    // one.
    EXPECT_EQ(raw(parse(xml, columns({{"//c", 1}}), "", &context)), Texts{"1"});
    // The first "b" was opened two calls ago but ends in this one, so it is still found with its
    // full content.
    EXPECT_EQ(raw(parse(xml, XmlQuery::forPath("/a/b"), "", &context)), (Texts{"<c>1</c>", "<c>2</c>"}));

    // The previous query had no limit and read to the end, so nothing is left, which is not an
    // error.
    const XmlResultSet finished = parse(xml, XmlQuery::forPath("/a"), "", &context);
    EXPECT_FALSE(finished.hasError());
    EXPECT_FALSE(finished.hasValue(0));
}

TEST(ParseXml, AContextDoesNotContinueAfterAnError) {
    const char* const xml = "<a></b>";
    ParserContext context;
    EXPECT_EQ(parse(xml, XmlQuery(), "", &context).getErrorCode(), 3);
    // Code 4 instead of 3 tells that the context is spent, not that the document was found faulty
    // again.
    EXPECT_EQ(parse(xml, XmlQuery(), "", &context).getErrorCode(), 4);
}

// The document is cut before each byte and, in turn, gets a zero byte or 0xFF inserted behind each
// byte. Neither is allowed in UTF-8 XML, so every variant has to fail.
TEST(ParseXml, ADamagedDocumentIsAnErrorWithItsSpansInside) {
    const std::string whole = "\xEF\xBB\xBF<?xml version='1.0'?><!DOCTYPE a []><a x='ä'><b>€&amp;</b><b y='1'/></a>";
    const auto check = [](const std::string& xml) {
        const XmlResultSet result = parse(xml, XmlQuery::forPath("//"), "UTF-8");
        EXPECT_EQ(result.getErrorCode(), 3) << xml;
        for (const auto& [data, length] : result.getRawValues(0)) {
            // Even after an error, no span may reach outside the buffer that was passed in.
            EXPECT_TRUE(data >= xml.data() && data + length <= xml.data() + xml.size()) << xml;
        }
    };
    for (std::size_t at = 0; at < whole.size(); ++at) {
        check(whole.substr(0, at));
        check(std::string(whole).insert(at + 1, 1, '\0'));
        check(std::string(whole).insert(at + 1, 1, '\xFF'));
    }
}

}  // namespace
}  // namespace ulvo::util::xml
