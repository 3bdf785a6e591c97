/*
 * Drives XmlStreamWriter through sequences of calls and compares the exact text it appends to a
 * string. The cases cover escaping, constructs that their own content could end early, refused
 * characters, indentation, namespace prefixes and calls made in the wrong state. Since a start tag
 * is completed only by a later call, the order of calls decides much of the expected output.
 */
#include <functional>

#include <gtest/gtest.h>

#include "util/xml/XmlStreamWriter.h"

namespace ulvo::util::xml {
namespace {

class XmlStreamWriterTest : public testing::Test {
protected:
    // Turns a missing exception into a text that equals no expected message, so the comparison at
    // the caller fails. Exceptions of other types pass through and fail the test by themselves.
    template <typename Misuse>
    static std::string messageOf(Misuse misuse) {
        try {
            misuse();
        } catch (const XmlStreamWriterException& error) {
            return error.what();
        }
        return "no exception";
    }

    // Declared before the writer, which receives its address: members are built in this order and
    // destroyed in reverse.
    std::string output;
    XmlStreamWriter writer{&output, "UTF-8", false};
};

TEST_F(XmlStreamWriterTest, ClosesTagsLazilyAndEscapes) {
    writer.writeStartElement("a");
    writer.writeAttribute("v", "<\"&'>");
    writer.writeTextElement("b", "");
    // The tag of b is still open because its text was empty, so the attribute lands there and not
    // on a.
    writer.writeAttribute("x", "1");
    writer.writeTextElementIfNotEmpty("c", "");
    writer.writeTextElementIfNotEmpty("d", "<\"&>");
    writer.writeStartElement("e");
    writer.writeEndDocument();
    // Double quotes are escaped in attributes but not in text, and single quotes in neither. An
    // element begun with writeStartElement gets an end tag even when empty, unlike b.
    EXPECT_EQ(output, R"(<a v="&lt;&quot;&amp;'&gt;"><b x="1"/><d>&lt;"&amp;&gt;</d><e></e></a>)");
}

TEST_F(XmlStreamWriterTest, TextCannotEndItsConstruct) {
    writer.writeDTD("a");
    writer.writeCDATA("a]]>b]]]>");
    writer.writeComment("x->y-z");
    writer.writeProcessingInstruction("t", "a?>b");
    writer.writeProcessingInstruction("u", "");
    writer.writeProcessingInstruction("v");
    writer.writeRaw("<&");
    // Each "]]>" is split between its brackets and the ">", with one CDATA section ending and the
    // next beginning there. In a processing instruction "?>" becomes "?&gt;" instead. Empty data
    // still leaves the space behind the target, whereas absent data does not.
    EXPECT_EQ(output,
              "<!DOCTYPE a><![CDATA[a]]]]><![CDATA[>b]]]]]><![CDATA[>]]><!--x->y-z--><?t a?&gt;b?><?u ?><?v?><&");
}

TEST_F(XmlStreamWriterTest, RefusesWhatIsNotWellFormedBeforeWritingIt) {
    // Built with a length, because a string made from the literal "\0" would be empty.
    const std::string nul(1, '\0');
    const struct {
        std::function<void(XmlStreamWriter&)> write;
        const char* message;
    } cases[] = {
        {[](auto& w) { w.writeCharacters("a\x01z"); },
         "Fehler beim schreiben eines Textes: Das Zeichen #1 ist in XML nicht erlaubt."},
        {[](auto& w) { w.writeTextElement("b", "\x1F"); },
         "Fehler beim schreiben eines Textes: Das Zeichen #31 ist in XML nicht erlaubt."},
        {[](auto& w) { w.writeAttribute("x", "\x0B"); },
         "Fehler beim schreiben eines Attributs: Das Zeichen #11 ist in XML nicht erlaubt."},
        {[](auto& w) { w.writeNamespace("p", "u\x1B"); },
         "Fehler beim schreiben eines Attributs: Das Zeichen #27 ist in XML nicht erlaubt."},
        {[&](auto& w) { w.writeCDATA("a" + nul); },
         "Fehler beim schreiben eines CDATA-Abschnitts: Das Zeichen #0 ist in XML nicht erlaubt."},
        {[](auto& w) { w.writeComment("a\x7F\x08"); },
         "Fehler beim schreiben eines Kommentars: Das Zeichen #8 ist in XML nicht erlaubt."},
        {[](auto& w) { w.writeComment("a--b"); },
         "Fehler beim schreiben eines Kommentars: Ein Kommentar darf weder \"--\" enthalten noch auf \"-\" enden."},
        {[](auto& w) { w.writeComment("x-->y"); },
         "Fehler beim schreiben eines Kommentars: Ein Kommentar darf weder \"--\" enthalten noch auf \"-\" enden."},
        {[](auto& w) { w.writeComment("a-"); },
         "Fehler beim schreiben eines Kommentars: Ein Kommentar darf weder \"--\" enthalten noch auf \"-\" enden."},
        {[](auto& w) { w.writeProcessingInstruction("t", "\x0C"); },
         "Fehler beim schreiben einer Verarbeitungsanweisung: Das Zeichen #12 ist in XML nicht erlaubt."},
        {[](auto& w) { w.writeDTD("a\x02"); },
         "Fehler beim schreiben einer DTD: Das Zeichen #2 ist in XML nicht erlaubt."},
    };
    // Every case gets a new writer with a start tag still open. The output must stay at "<a", so
    // the check has to come before even the pending ">" is written.
    for (const auto& c : cases) {
        std::string written;
        XmlStreamWriter refusing(&written, "UTF-8", false);
        refusing.writeStartElement("a");
        EXPECT_EQ(messageOf([&] { c.write(refusing); }), c.message);
        EXPECT_EQ(written, "<a") << c.message;
    }

    writer.writeStartElement("a");
    writer.writeAttribute("x", "\t\n\r");
    // Tab, line feed, carriage return and 0x7F are allowed, and bytes from 0x80 on are passed
    // through unchanged.
    writer.writeCharacters("\t\n\r\x7F\x80ä");
    writer.writeComment("-a-b");
    writer.writeEndDocument();
    EXPECT_EQ(output, "<a x=\"\t\n\r\">\t\n\r\x7F\x80ä<!---a-b--></a>");
}

TEST_F(XmlStreamWriterTest, IndentsTagsButNotText) {
    // Text already in the string must survive, since the writer appends.
    output = "kept";
    XmlStreamWriter formatting(&output, "UTF-8", true);
    formatting.writeStartDocument();
    formatting.writeStartElement("a");
    formatting.writeTextElement("b", "x");
    formatting.writeStartElement("c");
    formatting.writeEmptyElement("d");
    formatting.writeEndDocument();
    // One tab per level. The end tag of b stays beside its text, while c holds an element and so
    // gets its end tag on a line of its own.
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
    // With four arguments the prefix comes first and is used as given; the namespace has no effect
    // on the output.
    writer.writeAttribute("q", "ignored", "c", "3");
    writer.writeEmptyElement("q", "ignored", "f");
    // The order differs from writeEmptyElement above: here the name is the second argument and the
    // namespace the third.
    writer.writeStartElement("q", "g", "ignored");
    writer.writeEndDocument();
    EXPECT_EQ(output, R"(<r xmlns="u" xmlns:p="urn:x"><p:s>t</p:s><p:e p:a="1" b="2" q:c="3"/><q:f/><q:g></q:g></r>)");
}

TEST_F(XmlStreamWriterTest, RefusesMisuse) {
    writer.writeEmptyElement("a");
    EXPECT_EQ(messageOf([&] { writer.writeStartElement("urn:x", "e"); }), "Namensraum nicht gefunden");
    EXPECT_EQ(messageOf([&] { writer.writeEndElement(); }),
              "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    // By now the tag of a is complete, as the output below shows, so nothing is left to take the
    // attribute. The namespace is unknown as well, but the missing element is what gets reported.
    EXPECT_EQ(messageOf([&] { writer.writeAttribute("urn:x", "x", "1"); }),
              "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    EXPECT_EQ(output, "<a/>");
}

}  // namespace
}  // namespace ulvo::util::xml
