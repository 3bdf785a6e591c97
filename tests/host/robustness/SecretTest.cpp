// A Freischaltcode opens someone's tax data, so the log must not show it, whatever is wrong with its payload.

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "host/runtime/Host.h"
#include "tests/support/EveryService.h"

namespace ulvo::test {
namespace {

// Consists of three groups, which expectCleanLog() looks for one by one, so that a shortened or
// broken-up code is noticed as well.
const std::string code = "K7QM-2XRD-9TFH";
const std::string field = "<Freischaltcode>" + code + "</Freischaltcode>";

// Writes a little-endian byte order mark and then a zero byte after each character. This is right
// for ASCII only.
std::string asUtf16(const std::string& ascii) {
    std::string wide = "\xFF\xFE";
    for (const char c : ascii) wide.append({c, '\0'});
    return wide;
}

class Secret : public ::testing::Test {
protected:
    /// Also as kinds that do not know the field: a caller may name the wrong one.
    void expectNotLogged(const std::string& xml) {
        for (const char* kind : {"SpezRechtFreischaltung", "SpezRechtStorno", "AbrufcodeAntrag"}) {
            log_.clear();
            outcomeOf(module_, {kind}, xml);
            expectCleanLog();
        }
    }

    void expectCleanLog() const {
        for (const char* group : {"K7QM", "2XRD", "9TFH"}) {
            const std::size_t at = log_.find(group);
            // The logger puts '\n' before each text, so rfind() finds the start of the offending
            // entry and the message shows up to 300 characters from there.
            EXPECT_EQ(at, log_.npos) << log_.substr(log_.rfind('\n', at), 300);
        }
    }

    const std::string valid_ = example("SpezRechtFreischaltung");
    std::string log_;
    // withRuleLog() switches on the detailed trace, where a value would be most likely to appear.
    // log_ is declared before host_, so it exists for as long as the host can log.
    host::Host host_{withRuleLog(), [this](int /*level*/, const std::string& text) { log_ += '\n' + text; }};
    host::PluginModule module_{modulePath};
};

TEST_F(Secret, StaysOutOfTheTraceOfAValidRequestAndItsPrint) {
    ASSERT_EQ(outcomeOf(module_, {"SpezRechtFreischaltung"}, valid_).code, 0);
    // Proves that the field was traced at all; with an empty log the following checks would pass
    // without meaning anything.
    ASSERT_NE(log_.find("Freischaltcode[1]"), log_.npos) << "the rule log is off";
    ASSERT_EQ(printExample(module_, "SpezRechtFreischaltung").code, 0);
    expectCleanLog();
    expectNotLogged(valid_);
}

TEST_F(Secret, StaysOutOfTheLogOfAFaultyField) {
    // Values that break the format while containing the code or its first two groups, since a
    // complaint about a value is tempted to quote it.
    for (const std::string& value : {code + "-5", " " + code, code + "\n", "\t" + code.substr(0, 9),
                                     code.substr(0, 9) + "½", code.substr(0, 9) + "😀", "<![CDATA[" + code + "!]]>"}) {
        expectNotLogged(replaced(valid_, code, value));
    }
    // From here on the value is right but its place is wrong: doubled, inside an unknown element,
    // in an attribute, and outside its usual block.
    expectNotLogged(replaced(valid_, field, field + field));
    expectNotLogged(replaced(valid_, field, "<Code>" + field + "</Code>"));
    expectNotLogged(replaced(valid_, "version=\"1\">", "version=\"1\" Freischaltcode='" + code + "'>"));
    expectNotLogged(replaced(valid_, "<Hersteller>", field + "<Hersteller>" + field));
}

TEST_F(Secret, StaysOutOfWhatTheParserSays) {
    const std::size_t begin = valid_.find(field);
    // Damages the document at each position of the field, including the one right after it, by
    // cutting, deleting a byte or inserting markup. Parser messages tend to quote the text near
    // the error, and each position brings other text into reach.
    for (std::size_t at = begin; at <= begin + field.size(); ++at) {
        expectNotLogged(valid_.substr(0, at));
        expectNotLogged(std::string(valid_).erase(at, 1));
        for (const char* markup : {"<", "&", "</", "<?", "\xC3"})
            expectNotLogged(std::string(valid_).insert(at, markup));
    }
    // As an entity name the code would be quoted by a parser that reports an undeclared entity.
    expectNotLogged(replaced(valid_, code, "&" + code + ";"));
    // In UTF-16 zero bytes separate the letters, so a plain byte search for the field's name in
    // the payload finds nothing.
    expectNotLogged(asUtf16("<Olvern><Freischaltcode>&" + code + "</Freischaltcode></Olvern>"));
}

// The counterpart: without the secret field, the parser's message must keep its detail, here the
// name of the element that wasn't closed.
TEST_F(Secret, OtherDocumentsKeepTheParsersWholeMessage) {
    outcomeOf(module_, {"SpezRechtStorno"}, replaced(example("SpezRechtStorno"), "</AntragsID>", ""));
    EXPECT_NE(log_.find("'AntragsID'"), log_.npos) << log_;
}

}  // namespace
}  // namespace ulvo::test
