/*
 * Each test hands small documents to a reader made by createSafeReader and asks only whether it
 * takes them or stops with a fatal error. The cases cover entity declarations, external DTDs and
 * schemas, nesting depth, growth through default attributes, and how the input's last bytes are
 * read. All of them go through accepts, which builds a new reader for each document.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "tests/support/Repeat.h"
#include "tests/support/XercesEnvironment.h"
#include "util/xml/SafeReader.h"

namespace ulvo::util::xml {
namespace {

using namespace std::string_literals;
using test::repeat;

// DefaultHandler throws from fatalError and ignores warnings and plain errors, so false means a
// fatal error. An exception of another type escapes and fails the test. The handler is declared
// before the reader because the reader keeps a pointer to it.
bool accepts(const std::string& document) {
    xercesc::DefaultHandler handler;
    const auto reader = createSafeReader(document);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    try {
        reader->parse(MemorySource(document, "test"));
        return true;
    } catch (const xercesc::SAXParseException&) {
        return false;
    }
}

TEST(SafeReader, RefusesEveryEntityButThePredefinedOnes) {
    for (const char* document : {
             "<!DOCTYPE a [<!ENTITY e 'x'>]><a/>",
             "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
             "<!DOCTYPE a [<!ENTITY % p SYSTEM 'file:///dev/null'>%p;]><a/>",
             "<!DOCTYPE a [<!NOTATION n SYSTEM 'n'><!ENTITY e SYSTEM 'e' NDATA n>]><a/>",
             "<!DOCTYPE a [<!ENTITY amp 'x'>]><a/>",
             "<!DOCTYPE a SYSTEM 'a.dtd'><a>1&e;2</a>",
             "<!DOCTYPE a [%p;]><a b='1&e;2'/>",
         }) {
        EXPECT_FALSE(accepts(document)) << document;
    }
    // Element and attribute declarations stay allowed, as do predefined entities and character
    // references.
    EXPECT_TRUE(accepts("<!DOCTYPE a [<!ELEMENT a ANY><!ATTLIST a b CDATA 'c'>]><a>&amp;&#65;</a>"));
}

TEST(SafeReader, OpensNoDtdAndNoSchema) {
    // Reading this file would be a fatal error.
    const std::string file = ZIBO_BINARY_DIR "/not-well-formed.txt";
    // The flush forces the write before the stream's state is tested. Without this file the
    // expectations below would prove little, hence ASSERT.
    ASSERT_TRUE(std::ofstream(file) << "<<" << std::flush);
    EXPECT_TRUE(accepts("<!DOCTYPE a SYSTEM '" + file + "'><a/>"));
    EXPECT_TRUE(accepts("<a xmlns='u' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:schemaLocation='u " +
                        file + "' xsi:noNamespaceSchemaLocation='" + file + "'/>"));
}

TEST(SafeReader, LimitsNesting) {
    // The innermost element is the b, so depth 256 means 255 a elements around it. A depth of 0
    // would wrap around.
    const auto nested = [](std::size_t depth) { return repeat("<a>", depth - 1) + "<b/>" + repeat("</a>", depth - 1); };
    EXPECT_TRUE(accepts(nested(256)));
    EXPECT_FALSE(accepts(nested(257)));
    // 2001 elements but only three levels: the limit concerns open elements, not their total.
    EXPECT_TRUE(accepts("<r>" + repeat("<a><b/></a>", 1000) + "</r>"));
}

TEST(SafeReader, DefaultAttributesCannotBlowADocumentUp) {
    const auto withDefault = [](const std::string& value) {
        return "<!DOCTYPE a [<!ATTLIST b c CDATA '" + value + "'>]><a>" + repeat("<b/>", 20000) + "</a>";
    };
    EXPECT_TRUE(accepts(withDefault("short")));
    // 20000 elements with 1000 defaulted characters each would turn about 80 KB of input into 20
    // million characters.
    EXPECT_FALSE(accepts(withDefault(std::string(1000, 'x'))));
    // A long attribute name without a default value adds nothing to the elements, so it is
    // accepted.
    EXPECT_TRUE(accepts("<!DOCTYPE a [<!ATTLIST b " + std::string(100, 'c') + " CDATA #IMPLIED>]><a>" +
                        repeat("<b/>", 20000) + "</a>"));
}

TEST(SafeReader, ReadsUpToTheLastByte) {
    // The s suffix keeps the NUL and what follows it; a plain literal would end after the first
    // element.
    EXPECT_FALSE(accepts("<a/>\0<b/>"s));
    EXPECT_FALSE(accepts("<a/>\xE2\x82"));
    EXPECT_TRUE(accepts("\xFF\xFE<\0a\0/\0>\0"s));
    EXPECT_FALSE(accepts("\xFF\xFE<\0a\0/\0>\0\0\0"s));
    // In an encoding with shift sequences the parser's offset falls short of the end.
    EXPECT_TRUE(accepts("<?xml version='1.0' encoding='ISO-2022-JP'?><a>" +
                        repeat("<b c='\x1B$BF|K\\\x1B(B'>\x1B$BF|K\\\x1B(B\r\n</b>", 3000) + "</a>"));
    // The parser decodes in blocks of 16 Ki characters.
    for (std::size_t size = 16360; size < 16390; ++size) {
        // The emoji is a surrogate pair in UTF-16. Its start moves from about character 16363 to
        // 16392, so it falls before, across and behind the block border at 16384.
        EXPECT_TRUE(accepts("\xEF\xBB\xBF<a>" + std::string(size, 'x') + "😀</a>\r\n")) << size;
    }
}

}  // namespace
}  // namespace ulvo::util::xml
