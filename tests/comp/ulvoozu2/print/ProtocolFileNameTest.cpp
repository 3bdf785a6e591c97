/*
 * Checks how a file name is built from path and ticket, and which tickets are refused for it. The
 * ticket enters the path only if there is a file and more than one block, so only then is it
 * judged; otherwise the check returns 0.
 */
#include "comp/ulvoozu2/print/ProtocolFileName.h"
#include "tests/support/host/PipelineFixture.h"

namespace ulvo::ozu2::PrintUtils {
namespace {

using ProtocolFileName = test::PipelineFixture;

TEST_F(ProtocolFileName, HoldsTheTicketWhenThereAreSeveralBlocksOrNoFile) {
    // A path without %t gets the ticket before its last dot; one with %t gets it there and no
    // suffix. A %t inside the ticket is not replaced again: T%t stays T%t.
    const struct {
        const char* pfad;
        const char* ticket;
        bool ohneDatei;
        bool mehrere;
        const char* name;
    } cases[] = {
        {"C:/out/beleg.pdf", "T1", false, true, R"(C:\out\beleg_T1.pdf)"},
        {"/beleg", "T1", false, true, R"(\beleg_T1)"},
        {"beleg.a.pdf", "T1", false, true, "beleg.a_T1.pdf"},
        {"C:/%t/%t.pdf", "T%t", false, true, R"(C:\T%t\T%t.pdf)"},
        {"C:/out/%t.pdf", "T1", false, false, R"(C:\out\%t.pdf)"},
        {"C:/out/beleg.pdf", "a/b", true, true, "a/b"},
        {"C:/out/beleg.pdf", "", true, false, "Uebertragungsprotokoll"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getProtocolFileName(nullptr, c.pfad, c.ticket, c.ohneDatei, c.mehrere), c.name);
}

TEST_F(ProtocolFileName, RefusesATicketThatCouldLeaveTheFolder) {
    // The last ticket needs its length, since a plain literal would end at the zero byte.
    const test::Texts unsicher{".", "..", "a/b", "a\\b", "C:", "a\nb", "\x7F", "a\xC2\x85", std::string("a\0b", 3)};
    for (const std::string& ticket : unsicher) {
        const OZUNutzdatenListe& liste = setBloecke({"T1", ticket});
        EXPECT_EQ(pruefeTicketsFuerDateinamen(liste, "a.pdf", false, true), 610501004) << ticket;
        EXPECT_TRUE(host.hasLogged('"' + ticket + '"'));
        EXPECT_EQ(pruefeTicketsFuerDateinamen(liste, "a.pdf", true, true), 0) << ticket;
        EXPECT_EQ(pruefeTicketsFuerDateinamen(liste, "a.pdf", false, false), 0) << ticket;
    }
    // Dots are refused only as the whole tickets "." and "..".
    EXPECT_EQ(pruefeTicketsFuerDateinamen(setBloecke({"", "a..b", "...", "a b", "Größe§"}), "a.pdf", false, true), 0);
}

TEST_F(ProtocolFileName, RefusesAnEmptyTicketOnlyWhereItWouldTakeAFolderAway) {
    const OZUNutzdatenListe& liste = setBloecke({"T1", ""});
    // With an empty ticket %t/a.pdf would become /a.pdf, and ..%t/a.pdf would become ../a.pdf;
    // fall%t/a.pdf still names a folder.
    for (const char* pfad : {"%t/a.pdf", "%t%t\\a.pdf", "out/%t/a.pdf", "..%t/a.pdf"}) {
        EXPECT_EQ(pruefeTicketsFuerDateinamen(liste, pfad, false, true), 610501004) << pfad;
    }
    for (const char* pfad : {"/out/../%t.pdf", "fall%t/a.pdf", ""}) {
        EXPECT_EQ(pruefeTicketsFuerDateinamen(liste, pfad, false, true), 0) << pfad;
    }
}

}  // namespace
}  // namespace ulvo::ozu2::PrintUtils
