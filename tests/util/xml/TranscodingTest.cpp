/*
 * Checks the conversion between UTF-16 and byte encodings in both directions, and what comes back
 * when an encoding is unknown or a character cannot be converted.
 */
#include <gtest/gtest.h>
#include <xercesc/util/TransService.hpp>

#include "tests/support/XercesEnvironment.h"
#include "util/xml/Transcoding.h"

namespace ulvo::util::xml {
namespace {

TEST(Transcoding, ConvertsBothWays) {
    const Transcoder utf8 = createTranscoder(0);
    EXPECT_EQ(transcode(u"Straße 😀", utf8, onerror::raise), "Straße 😀");
    // The length counts UTF-16 units, not output bytes: the ß is one unit but two bytes in UTF-8.
    EXPECT_EQ(transcode(u"Straße", 5, utf8, onerror::raise), "Straß");
    // A NUL ends the text even when the given length reaches beyond it.
    EXPECT_EQ(transcode(u"a\0b", 3, utf8, onerror::raise), "a");
    EXPECT_EQ(transcode(nullptr, utf8, onerror::raise), "");
    EXPECT_EQ(std::u16string(toXMLCh("Straße 😀", utf8).get()), u"Straße 😀");
    EXPECT_EQ(std::u16string(toXMLCh(std::string(), utf8).get()), u"");
    // 0xC3 opens a two-byte sequence, and the parenthesis is no continuation byte.
    EXPECT_THROW(toXMLCh("\xC3(", utf8), xercesc::XMLException);
}

TEST(Transcoding, HasNoTranscoderForAnUnknownEncoding) {
    EXPECT_EQ(createTranscoder(1), nullptr);
    EXPECT_EQ(makeTranscoder("no-such-encoding"), nullptr);
}

TEST(Transcoding, TheErrorModeDecidesWhatAFailureGives) {
    const Transcoder ascii{makeTranscoder("US-ASCII")};
    EXPECT_EQ(transcode(u"Aä€", ascii, onerror::replace), "A??");
    // One unconvertible character empties the whole result, including the A that would have
    // fitted.
    EXPECT_EQ(transcode(u"Aä€", ascii, onerror::empty), "");
    try {
        transcode(u"Aä€", ascii, onerror::raise);
        FAIL();
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("Fehler beim Transkodieren von Unicode: \"")) << message;
        EXPECT_NE(message.find("\" Fehlercode: "), message.npos) << message;
    }
}

}  // namespace
}  // namespace ulvo::util::xml
