/*
 * Checks how Path normalises, joins, splits and classifies path text. The expected values in the
 * tables are mostly Path objects too, so they pass through the same separator change before they
 * are compared.
 */
#include <gtest/gtest.h>

#include "util/Path.h"

namespace ulvo::util {
namespace {

// Written with slashes, which every `Path` turns into backslashes.

TEST(Path, NormalisesOnlyTheSeparator) {
    // Doubled separators and ".." stay as they are; nothing is resolved.
    EXPECT_EQ(Path("C:/a//../b").getText(), R"(C:\a\\..\b)");
    EXPECT_EQ((Path("a") + '/' + "b/c").getText(), R"(a\b\c)");
    EXPECT_NE(Path("C:/a"), Path("c:/a"));
    // A null character pointer gives the empty path.
    EXPECT_EQ(Path(static_cast<const char*>(nullptr)), Path());
}

// A separator is added only between two non-empty sides that both lack one at the joint. If both
// bring one, as in "a/" and "/b", both remain.
TEST(Path, JoinsWithAtMostOneNewSeparator) {
    const struct {
        Path left, right, joined;
    } cases[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a//b"}, {"", "b", "b"}, {"a", "", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.left / c.right, c.joined);
    Path twice = "a";
    // The right operand is the object being extended, so it must be read before it changes.
    EXPECT_EQ(twice /= twice, "a/a");
}

// Directory and parent can differ: "//srv/share/x" has the directory "//srv/share", but its parent
// keeps the separator of the share root. Roots such as "C:/" and "//srv/share" are their own
// parents. The last dot starts the extension, so ".profile" is all extension, while ".." counts as
// a name. A trailing separator gives the name ".".
TEST(Path, SplitsAndFindsItsParent) {
    const struct {
        Path path, directory, name, extension, parent;
    } cases[] = {
        {"", "", "", "", ""},
        {"file", "", "file", "", ""},
        {".profile", "", "", ".profile", ""},
        {"C:/dir/file.tar.gz", "C:/dir", "file.tar", ".gz", "C:/dir"},
        {"C:/f.txt", "C:/", "f", ".txt", "C:/"},
        {"C:f.txt", "C:", "f", ".txt", "C"},
        {"C:/", "C:/", "", "", "C:/"},
        {"C:/a/", "C:/a", ".", "", "C:/a"},
        {"C:/a.b/..", "C:/a.b", "..", "", "C:/a.b"},
        {"/f.txt", "/", "f", ".txt", "/"},
        {"/tmp/out/a.pdf", "/tmp/out", "a", ".pdf", "/tmp/out"},
        {"//srv/share/x", "//srv/share", "x", "", "//srv/share/"},
        {"//srv/share/x/y", "//srv/share/x", "y", "", "//srv/share/x"},
        {"//srv/share", "//srv", "share", "", "//srv/share"},
        {"//srv", "/", "srv", "", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.getText());
        Path directory = c.path;
        Path name = "old";
        Path extension = "old";
        // The source is also the first output, so split has to finish reading before it writes.
        // The "old" values show that empty parts are written as well.
        directory.split(directory, name, extension);
        EXPECT_EQ(std::tie(directory, name, extension), std::tie(c.directory, c.name, c.extension));
        EXPECT_EQ(c.path.getFileName(), c.name + c.extension);
        EXPECT_EQ(c.path.getParent(), c.parent);
    }
}

// The new extension may come with or without its dot, and an empty one removes the old. The dot in
// the directory "a.b" must not be taken for the start of an extension.
TEST(Path, ReplacesTheExtensionOfTheNameOnly) {
    const struct {
        Path path;
        const char* extension;
        Path result;
    } cases[] = {
        {"a/b.txt", "pdf", "a/b.pdf"},
        {"a.b/c", ".pdf", "a.b/c.pdf"},
        {"a/b.txt", "", "a/b"},
        {"a/..", "", "a/.."},
    };
    for (auto c : cases) {
        c.path.replaceExtension(c.extension);
        EXPECT_EQ(c.path, c.result);
    }
}

// Kind 0 is a "//?/" or "//./" prefix, 1 a server, 2 a drive letter followed by a separator, and 3
// everything else. Only kind 3 is not absolute, which includes "/tmp" and the drive-relative
// "C:a".
TEST(Path, KnowsItsKind) {
    const struct {
        Path path;
        int kind;
    } cases[] = {
        {"//?/C:/a", 0}, {"//./pipe", 0}, {"//srv", 1}, {"c:/", 2}, {"1:/a", 3}, {"C:a", 3}, {"//", 3}, {"/tmp", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getPathKind(c.path), c.kind) << c.path;
        EXPECT_EQ(isAbsolutePath(c.path), c.kind != 3) << c.path;
    }
}

}  // namespace
}  // namespace ulvo::util
