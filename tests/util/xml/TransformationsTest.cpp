/*
 * Runs parseXml with one computed and one static replacement, then checks the rewritten document,
 * the value read from it and the recorded positions of the new values.
 */
#include <gtest/gtest.h>

#include "tests/support/XercesEnvironment.h"
#include "util/xml/ParseXml.h"
#include "util/xml/Transformations.h"

namespace ulvo::util::xml {
namespace {

using Replacements = std::vector<Transformations::Replacement>;

class Bracket final : public ITransformationFunction {
    std::string transform(const std::string& oldValue) const override { return '[' + oldValue + ']'; }
};

TEST(Transformations, TellWhereTheNewValuesStand) {
    const Bracket bracket;
    Transformations transformations;
    transformations.add("/a/b", &bracket);
    const std::size_t emptied = transformations.addStaticValue("/a/c", "");

    const std::string xml = "<a><b>&lt;</b><b/><c/><c>x</c></a>";
    std::string output;
    XmlResultSet result;
    parseXml(result, xml.data(), xml.size(), XmlQuery::forPath("/a/b"), transformations, &output, "", nullptr, "");

    EXPECT_EQ(output, "<a><b>[&lt;]</b><b>[]</b><c/><c></c></a>");
    // The result set holds the old value, decoded and without brackets, although the output was
    // rewritten in the same pass.
    EXPECT_EQ(result.getString(0), "<");
    // Offset and length refer to the output: "[&lt;]" starts at 6 behind "<a><b>" and is 6 bytes
    // long.
    EXPECT_EQ(transformations.getReplacements("/a/b"), (Replacements{{6, 6}, {19, 2}}));
    // The c written as an empty tag stays as it is; its empty value is recorded at 29, just behind
    // the tag.
    EXPECT_EQ(transformations.getReplacements(emptied), (Replacements{{29, 0}, {32, 0}}));
    EXPECT_EQ(transformations.getReplacements("/a"), Replacements{});
}

}  // namespace
}  // namespace ulvo::util::xml
