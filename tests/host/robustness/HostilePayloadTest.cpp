// Payloads meant to do harm, through both readers of the loaded module.

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "host/runtime/Host.h"
#include "tests/support/Examples.h"
#include "tests/support/Outcome.h"
#include "tests/support/Repeat.h"
#include "tests/support/Transfer.h"

namespace ulvo::test {
namespace {

constexpr int accepted = 0;
constexpr int findings = 610001002;
constexpr int noBlock = 610001032;
constexpr int wrongRecipient = 610001869;
constexpr int badXml = 610301006;

/// The first is read whole and checked by rules; of the second only the header counts.
const std::string withRules = "SpezRechtStorno";
const std::string headerOnly = "AbrufcodeAntrag";

const std::string recipient = "<Empfaenger id='L'>CS</Empfaenger>";

// The default content is a valid field, so callers that test the surroundings don't bring in a
// second problem.
std::string storno(const std::string& content = element("AntragsID", "a")) {
    return "<SpezRechtStorno version='3'>" + content + "</SpezRechtStorno>";
}

// Puts the content into an otherwise correct document: fields inside the Nutzdaten, these in a
// block beside a proper recipient, and the block in the frame that dokument() adds.
std::string withFields(const std::string& content) {
    return dokument(nutzdatenblock(recipient, storno(content)));
}

std::string withValue(const std::string& value) {
    return withFields(element("AntragsID", value));
}

// Replaces the whole header content, recipient included, so a caller that wants to get past the
// recipient check has to pass it along.
std::string withHeader(const std::string& content) {
    return dokument(nutzdatenblock(content, storno()));
}

// One host and one module serve all payloads of a test, so a payload that left the module in a bad
// state could spoil the outcome of the next. host_ is declared first and therefore exists before
// the module is loaded and until it is gone.
class HostilePayload : public ::testing::Test {
protected:
    // Holds one code for each reader, as the same payload can be an error to the one and
    // irrelevant to the other.
    struct Case {
        const char* name;
        std::string xml;
        int codeWithRules;
        int codeHeaderOnly;
    };

    Outcome outcome(const std::string& kind, const std::string& xml) const { return outcomeOf(module_, {kind}, xml); }

    void expectCodes(std::initializer_list<Case> cases) const {
        for (const Case& c : cases) {
            EXPECT_EQ(outcome(withRules, c.xml).code, c.codeWithRules) << c.name;
            EXPECT_EQ(outcome(headerOnly, c.xml).code, c.codeHeaderOnly) << c.name;
        }
    }

private:
    host::Host host_;
    host::PluginModule module_{modulePath};
};

// Tries each proper prefix of an accepted document, from the empty one to the one that lacks just
// the last '>'.
TEST_F(HostilePayload, CutOffAtAnyByte) {
    for (const std::string& kind : {withRules, headerOnly}) {
        std::string xml = example(kind);
        // Drops what follows the last '>', such as a final newline. A cut within that tail would
        // still leave a complete document and be accepted.
        xml.resize(xml.rfind('>') + 1);
        ASSERT_EQ(outcome(kind, xml).code, accepted);
        for (std::size_t size = 0; size < xml.size(); ++size) {
            // Compares the whole outcome and not just its code, so findings reported before the
            // cut was noticed would fail too.
            ASSERT_EQ(outcome(kind, xml.substr(0, size)), Outcome{badXml}) << kind << " cut to " << size;
        }
    }
}

TEST_F(HostilePayload, AZeroOrAStrayByteAnywhere) {
    // Has a declaration, comments on both sides of the root and a final newline, so the inserted
    // byte also lands outside the root element.
    const std::string xml = "<?xml version='1.0' encoding='UTF-8'?><!--c-->" + withValue("a") + "<!--c-->\n";
    for (const std::string& kind : {withRules, headerOnly}) {
        ASSERT_EQ(outcome(kind, xml).code, accepted);
        // A zero byte, a continuation byte without a start, a start byte without its continuation,
        // and a byte that doesn't occur in UTF-8.
        for (const char byte : {'\0', '\x80', '\xC3', '\xFF'}) {
            // Includes at == size(), which appends the byte after the end of the document.
            for (std::size_t at = 0; at <= xml.size(); ++at) {
                EXPECT_EQ(outcome(kind, std::string(xml).insert(at, 1, byte)).code, badXml)
                    << kind << ": byte " << (byte & 0xFF) << " at " << at;
            }
        }
    }
}

// Encodings that a lenient decoder would accept: C0 AF would yield '/', ED A0 80 is U+D800, and F4
// 90 80 80 is U+110000, one past the last code point. The last reference is 2^32 + 97, which
// becomes 97, the letter 'a', if it is kept in 32 bits.
TEST_F(HostilePayload, SequencesThatOnlyLookLikeCharacters) {
    expectCodes({
        {"over-long slash", withValue("\xC0\xAF"), badXml, badXml},
        {"over-long zero", withValue("\xE0\x80\x80"), badXml, badXml},
        {"surrogate", withValue("\xED\xA0\x80"), badXml, badXml},
        {"surrogate pair", withValue("\xED\xA0\xBD\xED\xB8\x80"), badXml, badXml},
        {"beyond Unicode", withValue("\xF4\x90\x80\x80"), badXml, badXml},
        {"reference to zero", withValue("a&#0;"), badXml, badXml},
        {"reference to a surrogate", withValue("&#xD800;"), badXml, badXml},
        {"reference that wraps around to 'a'", withValue("&#4294967393;"), badXml, badXml},
    });
}

TEST_F(HostilePayload, Entities) {
    // Each entity refers ten times to the one before, so e1 stands for 10 characters and e12 for
    // 10^12. Expanding it would exhaust memory long before the end.
    std::string laughs = "<!ENTITY e0 'a'>";
    for (int i = 1; i <= 12; ++i) {
        laughs += "<!ENTITY e" + std::to_string(i) + " '" + repeat("&e" + std::to_string(i - 1) + ";", 10) + "'>";
    }
    const auto doctype = [](const std::string& subset) { return "<!DOCTYPE Olvern [" + subset + "]>"; };
    // Predefined entities and character references must go on working; the rest is refused by both
    // readers. /dev/zero has no end, so a reader that opened it would not come back with an
    // outcome.
    expectCodes({
        {"predefined", withValue("&lt;&amp;&#97;"), accepted, accepted},
        {"exponential", doctype(laughs) + withValue("&e12;"), badXml, badXml},
        {"external", doctype("<!ENTITY e SYSTEM 'file:///etc/hostname'>") + withValue("&e;"), badXml, badXml},
        {"parameter", doctype("<!ENTITY % p SYSTEM 'file:///dev/zero'>%p;") + withValue("a"), badXml, badXml},
        {"undeclared", "<!DOCTYPE Olvern SYSTEM 'file:///dev/zero'>" + withValue("a&e;"), badXml, badXml},
    });
}

TEST_F(HostilePayload, TransferElementsInTheWrongPlace) {
    const std::string header = element("NutzdatenHeader", recipient);
    const std::string data = element("Nutzdaten", storno());
    const std::string id = element("AntragsID", "a");
    // Adds just the block element, unlike nutzdatenblock(), so that each case can leave out,
    // double or nest the header and the data.
    const auto block = [](const std::string& content) { return dokument(element("Nutzdatenblock", content)); };
    // The codes differ where the header-only reader has no reason to look. Two headers, for
    // instance, are refused by the reader with rules and accepted by the other, while a missing
    // header stops both at the recipient.
    expectCodes({
        {"no block", dokument(header + data), noBlock, wrongRecipient},
        {"no header", block(data), wrongRecipient, wrongRecipient},
        {"header in the data", block(element("Nutzdaten", header + storno())), badXml, wrongRecipient},
        {"data in the header", block(element("NutzdatenHeader", recipient + data)), 610301200, accepted},
        {"two headers", block(header + header + data), badXml, accepted},
        {"block in a block", block(header + data + element("Nutzdatenblock", header + data)), badXml, 610301110},
        {"data in the data", withFields(id + data), badXml, accepted},
        {"Hersteller in the data", withFields(id + element("Hersteller", "x")), findings, accepted},
        {"recipient deeper in the header", withHeader(element("Zusatz", recipient)), wrongRecipient, wrongRecipient},
        {"another root", element("Andere", element("DatenTeil", nutzdatenblock(recipient, storno()))), findings,
         wrongRecipient},
        {"block outside the data part", element("Olvern", nutzdatenblock(recipient, storno())), findings,
         wrongRecipient},
    });
}

// The size alone isn't an error to the header-only reader, which accepts the long value. The long
// recipient starts with the right "CS" but must be compared as a whole, so both readers refuse it.
TEST_F(HostilePayload, TenMegabytesInOnePlace) {
    const std::string huge(10'000'000, 'a');
    expectCodes({
        {"value", withValue(huge), findings, accepted},
        {"recipient", withHeader("<Empfaenger id='L'>CS" + huge + "</Empfaenger>"), wrongRecipient, wrongRecipient},
        {"forbidden info", withHeader(recipient + element("Zusatz", element("Info", "#!" + huge))), badXml, badXml},
    });
}

// Expects one finding for each of the unknown elements, with no upper limit that drops some
// silently. The header-only reader accepts the same payload.
TEST_F(HostilePayload, EveryOneOfVeryManyUnknownElementsIsReported) {
    const std::string xml = withFields(element("AntragsID", "a") + repeat("<x>1</x>", 100'000));
    const Outcome checked = outcome(withRules, xml);
    EXPECT_EQ(checked.code, findings);
    EXPECT_EQ(checked.findings.size(), 100'000U);
    EXPECT_EQ(outcome(headerOnly, xml).code, accepted);
}

// A ticket of 100,000 characters copied into 1,000 findings would make 100 million characters. The
// reader with rules refuses that combination, though it accepts the same ticket without findings.
TEST_F(HostilePayload, ALongTicketIsNotRepeatedForManyFindings) {
    const std::string header = element("NutzdatenHeader", recipient + element("NutzdatenTicket", repeat("t", 100'000)));
    const std::string few = element("Nutzdaten", storno());
    const std::string many = element("Nutzdaten", storno(repeat("<x/>", 1'000)));
    // The header is also placed after the data, because the ticket then becomes known only once
    // the findings are there.
    expectCodes({
        {"one value", dokument(element("Nutzdatenblock", header + few)), accepted, accepted},
        {"header first", dokument(element("Nutzdatenblock", header + many)), badXml, accepted},
        {"header last", dokument(element("Nutzdatenblock", many + header)), badXml, accepted},
    });
}

// A depth of 250 gives ordinary findings. At 20,000 both readers refuse the document, even the one
// that ignores the data, since a parser has to follow the nesting all the same. The last case
// nests parentheses in a DTD and not elements, which is a separate recursion.
TEST_F(HostilePayload, DeepNesting) {
    const auto nested = [](std::size_t levels) { return repeat("<x>", levels) + repeat("</x>", levels); };
    expectCodes({
        {"within the limit", withFields(element("AntragsID", "a") + nested(250)), findings, accepted},
        {"in the data", withFields(nested(20'000)), badXml, badXml},
        {"in the header", withHeader(recipient + nested(20'000)), badXml, badXml},
        {"in a content model",
         "<!DOCTYPE Olvern [<!ELEMENT x " + repeat("(x,", 20'000) + "x" + repeat(")", 20'000) + ">]>" + withValue("a"),
         badXml, badXml},
    });
}

}  // namespace
}  // namespace ulvo::test
