/*
 * Checks the syntax of XPath patterns and the mapping between XPaths and field identifiers in both
 * directions. A pattern index is a fixed number, * for an index that is not kept, or %n for the
 * n-th index of the identifier. The fixture fills one mapping from two parallel tables, and the
 * tests then look up, reverse and extend it. The fake host records the log lines, because several
 * refusals differ only in what they report.
 */
#include <gtest/gtest.h>

#include "comp/ulvoozu2/payload/XPathMapping.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/rules/Musterart.h"
#include "util/Regex.h"

namespace ulvo::ozu2 {
namespace {

using test::LogLines;

// Turns the exception into a bool and checks on the way that its message names the rejected XPath.
bool istWohlgeformt(const std::string& xpath) {
    try {
        XPathMapping::pruefeXPathSyntax(xpath);
        return true;
    } catch (const InvalidXPathSyntax& e) {
        EXPECT_STREQ(e.what(), ("Ungueltiger XPath: " + xpath).c_str());
        return false;
    }
}

TEST(XPathSyntax, SplitsStepsAndIndices) {
    const XPathSchablone schablone = XPathMapping::pruefeXPathSyntax("/A[10]/B[%2]/C[*]/@x");
    EXPECT_EQ(schablone.pfad, "/A/B/C/@x");
    // Each step yields a pair of placeholder flag and number: %2 is {true, 2}, * is {false, 0},
    // and an attribute counts as fixed index 1.
    EXPECT_EQ(schablone.indizes, (std::vector<XPathIndexAngabe>{{false, 10}, {true, 2}, {false, 0}, {false, 1}}));
}

// The hand-written parser is compared with a regular expression on every prefix, deletion,
// insertion and replacement of three samples. This reaches faults at each position without listing
// them.
TEST(XPathSyntax, AgreesWithItsGrammarOnEveryOneCharacterEdit) {
    const util::Regex grammatik(R"((/[a-zA-Z\d_-]+\[(%?[1-9][0-9]*|\*)\])+(/@[a-zA-T\d_-]+)?$)", true);
    const auto vergleiche = [&](const std::string& xpath) {
        EXPECT_EQ(istWohlgeformt(xpath), util::RegexMatcher(grammatik, xpath).matches()) << xpath;
    };
    for (const std::string vorlage : {"/A[1]/bc[%20]/d[*]/@e", "/A[1]/@b/C[1]", "/@a"}) {
        // The end position is included: there erase changes nothing, while insert and replace
        // append a character.
        for (std::size_t i = 0; i <= vorlage.size(); ++i) {
            vergleiche(vorlage.substr(0, i));
            vergleiche(std::string(vorlage).erase(i, 1));
            // Stopping below 127 keeps a signed char from overflowing in the increment.
            for (char c = 0; c < 127; ++c) {
                vergleiche(std::string(vorlage).insert(i, 1, c));
                vergleiche(std::string(vorlage).replace(i, 1, 1, c));
            }
        }
    }
    // The loop above tries ASCII characters only, so letters outside that range need a check of
    // their own.
    EXPECT_FALSE(istWohlgeformt("/Größe[1]"));
    EXPECT_FALSE(istWohlgeformt("/A[1]/@Wert"));
}

class XPathMappingTest : public testing::Test {
protected:
    // Both tables end with nullptr and are read in pairs. "Name" and "RateBetrag" are completed by
    // the metadata, while "/Kopf/Tag" is already a full path.
    XPathMappingTest() {
        const char* const xpaths[] = {"/R[1]/Block[*]/Name[1]", "/R[1]/Block[*]/Tag[%2]",
                                      "/R[1]/Posten[%2]/Rate[%3]/@betrag", nullptr};
        const char* const felder[] = {"Name", "/Kopf/Tag", "RateBetrag", nullptr};
        EXPECT_TRUE(mapping.addMappings(xpaths, felder));
    }

    std::string xpathVon(const OZUIdentifier& feld) const { return mapping.getXPath(&feld); }

    // Declared before the mapping, so the host exists when the mapping is built and is destroyed
    // after it.
    test::FakeHost host;
    XPathMapping mapping{&olvernrules_48_0::test::musterart()};
};

// An index under * is lost: Block[7] still gives {1, 1}. For the third case %2 and %3 put 2 and 5
// into the second and third place, giving {1, 2, 5}.
TEST_F(XPathMappingTest, FindsTheInstanceAtAConcreteXPath) {
    const std::pair<const char*, OZUIdentifier> cases[] = {
        {"/R[1]/Block[7]/Name[1]", {"/Kopf/Name", {1, 1}}},
        {"/R[1]/Block[3]/Tag[99999]", {"/Kopf/Tag", {1, 99999}}},
        {"/R[1]/Posten[2]/Rate[5]/@betrag", {"/Kopf/Posten/Rate/RateBetrag", {1, 2, 5}}},
    };
    for (const auto& [xpath, erwartet] : cases) {
        OZUIdentifier feld;
        EXPECT_TRUE(mapping.findeIdentifier(xpath, feld)) << xpath;
        EXPECT_EQ(feld, erwartet) << xpath;
    }
    EXPECT_EQ(host.log, LogLines{});
}

// A wrong fixed index fails without a log line; only an XPath with unknown steps is logged. The
// output identifier stays untouched in each case.
TEST_F(XPathMappingTest, FindsNothingForOtherStepsOrAnotherFixedIndex) {
    OZUIdentifier feld("/unberuehrt", false);
    EXPECT_FALSE(mapping.findeIdentifier("/R[1]/Block[1]/Name[2]", feld));
    EXPECT_FALSE(mapping.findeIdentifier("/R[2]/Block[1]/Tag[1]", feld));
    EXPECT_FALSE(mapping.findeIdentifier("/R[1]/Block[1]", feld));
    EXPECT_EQ(feld.getPfad(), "/unberuehrt");
    EXPECT_EQ(host.log, (LogLines{{1, "Es liegt kein Mapping fuer den XPath \"/R[1]/Block[1]\" vor"}}));

    // Patterns are valid in the mapping but not as a place to look up, so they throw instead of
    // returning false.
    for (const std::string muster : {"/R[*]", "/R[%1]"}) {
        EXPECT_EQ(thrownMessage<InvalidXPathSyntax>([&] { mapping.findeIdentifier(muster, feld); }),
                  "Kein konkreter XPath: " + muster);
    }
}

// A placeholder is filled from the identifier if that index exists and is not 0; otherwise it is
// written as *. So {1, 0, 4} gives Posten[*] and Rate[4].
TEST_F(XPathMappingTest, GivesThePlaceOfAnInstanceAsFarAsItsIndicesTell) {
    EXPECT_EQ(xpathVon({"/Kopf/Tag", {1, 3}}), "/R[1]/Block[*]/Tag[3]");
    EXPECT_EQ(xpathVon({"/Kopf/Tag", {1}}), "/R[1]/Block[*]/Tag[*]");
    EXPECT_EQ(xpathVon({"/Kopf/Posten/Rate/RateBetrag", {1, 0, 4}}), "/R[1]/Posten[*]/Rate[4]/@betrag");
    EXPECT_EQ(xpathVon({"/Kopf/Tag", {1, 3}, 1}), "");
    EXPECT_EQ(xpathVon({"/Kopf/Nix", {1, 1}}), "");
    EXPECT_EQ(host.log, (LogLines{{4, "Untersachbereiche werden beim XPath-Mapping nicht unterstuetzt"},
                                  {4, "Zum Feld \"/Kopf/Nix\" wurde kein XPath-Mapping hinterlegt"}}));
}

TEST_F(XPathMappingTest, RefusesRepeatedAndUnusablePairs) {
    // The steps equal those of the Name pair; different indices do not make it a new XPath.
    EXPECT_FALSE(mapping.addMapping("/R[1]/Block[2]/Name[%2]", "/Kopf/Neu"));
    EXPECT_FALSE(mapping.addMapping("/Neu[1]", "Tag"));
    EXPECT_FALSE(mapping.addMapping("/Neu[1]", ""));
    EXPECT_FALSE(XPathMapping(nullptr).addMapping("/Neu[1]", "Name"));
    EXPECT_THROW(mapping.addMapping("/Neu", "/Kopf/Neu"), InvalidXPathSyntax);
    // Four pairs were refused but only three errors appear: the empty field name is turned down
    // without one.
    EXPECT_EQ(host.logged(4),
              (test::Texts{
                  "Es liegt bereits eine Mapping fuer \"/Kopf/Neu\" vor",
                  "Es liegt bereits eine Mapping fuer \"/Kopf/Tag\" vor",
                  "Es liegen keine Meta-Informationen vor, daher kann kein vollstaendiger Kontextpfad bestimmt werden",
              }));
    // The failed attempts must not have damaged the existing pairs.
    EXPECT_EQ(xpathVon({"/Kopf/Name", false}), "/R[1]/Block[*]/Name[1]");
}

// "Nix" has no metadata but is kept under its bare name with a log entry. The malformed "/B" then
// ends the table with false instead of an exception, so "/C" is not added while the first pair
// remains.
TEST_F(XPathMappingTest, AddsATableUpToItsFirstFaultAndKeepsAnUnknownName) {
    const std::pair<std::string, std::string> paare[] = {{"/A[1]", "Nix"}, {"/B", "/B"}, {"/C[1]", "/C"}};
    EXPECT_FALSE(mapping.addMappings(paare, 3));
    EXPECT_TRUE(host.hasLogged("Zum Feld \"Nix\" konnte kein vollstaendiger Kontextpfad bestimmt werden: Es liegen"));
    EXPECT_EQ(xpathVon({"Nix", false}), "/A[1]");
    EXPECT_EQ(xpathVon({"/C", false}), "");
}

}  // namespace
}  // namespace ulvo::ozu2
