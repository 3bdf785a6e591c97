/*
 * Pins down how XPath reads and prints a path, and how compare relates a query to the path of a
 * current node.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/xml/XPath.h"

namespace ulvo::util::xml {
namespace {

TEST(XPath, ParsesAndPrints) {
    const struct {
        const char* text;
        const char* printed;
    } cases[] = {
        {"", ""},
        {"/", ""},
        {"/a/", "/a"},
        {"a[2]/@id", "/a[2]/@id"},
        {"/a[2]x", "/a[2]"},
        {"/a[-1]", "/a"},
        {"/a[3", "/a[3"},
        {"/@a[x]", "/@a[x]"},
        {"//", "//"},
        {"/a//b", "/a///b"},
    };
    // Printing gives a normalised form: a leading slash is added and a trailing one dropped, while
    // an unclosed bracket stays part of the name. A step for any depth prints as "//" behind the
    // usual separator, hence three slashes in "/a///b".
    for (const auto& c : cases) EXPECT_EQ(XPath(c.text).toString(), c.printed) << c.text;
    EXPECT_EQ((XPath("/a[1]") + XPath("b/@c")).toString(), "/a[1]/b/@c");
    // The last index is one above the largest 32-bit int.
    for (const char* text : {"/a[x]", "/a[*]", "/a[]", "/a[2147483648]"}) {
        EXPECT_THROW(XPath{text}, boost::bad_lexical_cast) << text;
    }
}

TEST(XPath, TellsAMatchFromANodeBelowOne) {
    const struct {
        const char* query;
        const char* current;
        int result;
    } cases[] = {
        {"/a/b", "/a[1]/b[3]", 2},
        {"/a[2]", "/a[1]", 0},
        {"/a[0]", "/a", 2},
        {"/a", "/A", 0},
        {"/a", "/a/b", 1},
        {"/a/b", "/a", 0},
        {"/a", "/a/@x", 1},
        {"/a/@x", "/a/x", 0},
        {"", "", 2},
        {"", "/a", 1},
        {"//b", "/a/x/b", 2},
        {"//b", "/a/b/c", 1},
        {"//b", "/a/b/b", 2},
        {"//b", "/a/x/c", 0},
        {"/a//b", "/a/b", 2},
        {"//", "/a", 2},
        {"//", "", 0},
        {"/a//", "/a", 0},
        {"/a/x/b", "//b", 2},
    };
    // 2 stands for a match, 1 for a node below a match and 0 for neither. A query step without an
    // index, or with index 0, fits each position. For "//b" the deepest b counts, so "/a/b/b" is a
    // match and not a node below one.
    for (const auto& c : cases) {
        EXPECT_EQ(XPath(c.query).compare(XPath(c.current)), c.result) << c.query << " against " << c.current;
    }
    // The numbers skip leading steps, one of the query and two of the current path, which leaves b
    // against b.
    EXPECT_EQ(XPath("/x/b").compare(XPath("/y/z/b"), 1, 2), 2);
}

}  // namespace
}  // namespace ulvo::util::xml
