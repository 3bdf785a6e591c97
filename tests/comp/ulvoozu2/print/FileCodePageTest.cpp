/*
 * Converts UTF-8 texts to a named code page and checks both the bytes and the warnings. A
 * character the code page lacks becomes an underscore, while input that is not valid UTF-8 is
 * returned unchanged; both cases log one warning.
 */
#include <gtest/gtest.h>

#include "comp/ulvoozu2/print/FileCodePage.h"
#include "tests/support/host/FakeHost.h"

namespace ulvo::ozu2::PrintUtils {
namespace {

TEST(FileCodePage, ReplacesWhatTheCodePageLacksAndKeepsWhatCannotBeRead) {
    const struct {
        const char* text;
        const char* codePage;
        const char* ergebnis;
        const char* warnung;
    } cases[] = {
        {"T1", "unbekannt", "T1", nullptr},
        {"GrößeЖ😀", "UTF-8", "GrößeЖ😀", nullptr},
        {"ä€", "CP1252", "\xE4\x80", nullptr},
        {"äЖz", "CP1252", "\xE4_z", "ANSI-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden"},
        {"a\xFF", "CP1252", "a\xFF", "ANSI-Codepage fehlgeschlagen: Es wird der Originalstring beibehalten"},
    };
    for (const auto& c : cases) {
        // A new host per row starts with an empty log, so the count of warnings belongs to this
        // text.
        const test::FakeHost host;
        EXPECT_EQ(convertUtf8ToCodePage(c.text, c.codePage), c.ergebnis);
        EXPECT_EQ(host.logged(3).size(), c.warnung != nullptr ? 1U : 0U) << c.text;
        EXPECT_TRUE(c.warnung == nullptr || host.hasLogged(c.warnung)) << c.text;
    }
}

}  // namespace
}  // namespace ulvo::ozu2::PrintUtils
