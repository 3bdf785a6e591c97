#include <gtest/gtest.h>

#include "util/xml/XmlStreamWriter.h"

namespace ulvo::util::xml {
namespace {

class XmlStreamWriterTest : public testing::Test {
protected:
    template <typename Misuse>
    static std::string messageOf(Misuse misuse) {
        try {
            misuse();
        } catch (const XmlStreamWriterException& error) {
            return error.what();
        }
        return "no exception";
    }

    std::string output;
    XmlStreamWriter writer{&output, "UTF-8", false};
};

TEST_F(XmlStreamWriterTest, ClosesTagsLazilyAndEscapes) {
    writer.writeStartElement("a");
    writer.writeAttribute("v", "<\"&'>");
    writer.writeTextElement("b", "");
    writer.writeAttribute("x", "1");
    writer.writeTextElementIfNotEmpty("c", "");
    writer.writeTextElementIfNotEmpty("d", "<\"&>");
    writer.writeStartElement("e");
    writer.writeEndDocument();
    EXPECT_EQ(output, R"(<a v="&lt;&quot;&amp;'&gt;"><b x="1"/><d>&lt;"&amp;&gt;</d><e></e></a>)");
}

TEST_F(XmlStreamWriterTest, TextCannotEndItsConstruct) {
    writer.writeDTD("a");
    writer.writeCDATA("a]]>b]]]>");
    writer.writeComment("x-->y");
    writer.writeProcessingInstruction("t", "a?>b");
    writer.writeProcessingInstruction("u", "");
    writer.writeProcessingInstruction("v");
    writer.writeRaw("<&");
    EXPECT_EQ(output,
              "<!DOCTYPE a><![CDATA[a]]]]><![CDATA[>b]]]]]><![CDATA[>]]><!--x--&gt;y--><?t a?&gt;b?><?u ?><?v?><&");
}

TEST_F(XmlStreamWriterTest, IndentsTagsButNotText) {
    output = "kept";
    XmlStreamWriter formatting(&output, "UTF-8", true);
    formatting.writeStartDocument();
    formatting.writeStartElement("a");
    formatting.writeTextElement("b", "x");
    formatting.writeStartElement("c");
    formatting.writeEmptyElement("d");
    formatting.writeEndDocument();
    EXPECT_EQ(output,
              "kept<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<a>\r\n\t<b>x</b>\r\n\t<c>\r\n\t\t<d/>\r\n\t</c>\r\n</a>");
}

TEST_F(XmlStreamWriterTest, FindsPrefixesAndDeclaresTheDefaultNamespaceOnce) {
    writer.setDefaultNamespace("u");
    writer.setPrefix("p", "urn:x");
    writer.writeStartElement("u", "r");
    writer.writeNamespace("p", "urn:x");
    writer.writeTextElement("urn:x", "s", "t");
    writer.writeEmptyElement("urn:x", "e");
    writer.writeAttribute("urn:x", "a", "1");
    writer.writeAttribute("u", "b", "2");
    writer.writeAttribute("q", "ignored", "c", "3");
    writer.writeEmptyElement("q", "ignored", "f");
    writer.writeStartElement("q", "g", "ignored");
    writer.writeEndDocument();
    EXPECT_EQ(output, R"(<r xmlns="u" xmlns:p="urn:x"><p:s>t</p:s><p:e p:a="1" b="2" q:c="3"/><q:f/><q:g></q:g></r>)");
}

TEST_F(XmlStreamWriterTest, RefusesMisuse) {
    writer.writeEmptyElement("a");
    EXPECT_EQ(messageOf([&] { writer.writeStartElement("urn:x", "e"); }), "Namensraum nicht gefunden");
    EXPECT_EQ(messageOf([&] { writer.writeEndElement(); }),
              "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    EXPECT_EQ(messageOf([&] { writer.writeAttribute("urn:x", "x", "1"); }),
              "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    EXPECT_EQ(output, "<a/>");
}

}  // namespace
}  // namespace ulvo::util::xml
