#include <gtest/gtest.h>

#include "platform/CodePage.h"

namespace ulvo::platform {
namespace {

TEST(CodePage, ConvertsBothWaysAtAnyLength) {
    std::string narrow;
    std::u16string wide;
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(toUtf16(narrow).value, wide);
        ASSERT_EQ(fromUtf16(wide).value, narrow);
        narrow += "€😀";
        wide += u"€😀";
    }
    EXPECT_EQ(fromUtf16(u"ä€", "CP1252").value, "\xE4\x80");
    EXPECT_EQ(toUtf16("\x84", "CP850").value, u"ä");
}

TEST(CodePage, NeverSubstitutes) {
    EXPECT_EQ(fromUtf16(u"Dvořák", "CP1252").error, Error::noUnicodeTranslation);
    EXPECT_EQ(fromUtf16(u"a\xD83D").error, Error::noUnicodeTranslation);
    EXPECT_EQ(toUtf16("a\xC3").error, Error::noUnicodeTranslation);
    EXPECT_EQ(toUtf16("a", "no such page").error, Error::invalidParameter);
}

}  // namespace
}  // namespace ulvo::platform
