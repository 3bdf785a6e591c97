#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "tests/support/TemporaryDirectory.h"

namespace ulvo::platform {
namespace {

TEST(Paths, FullPathResolvesDotsByTheTextAlone) {
    const test::TemporaryDirectory directory;
    const test::WorkingDirectory inside{directory.path()};
    const struct {
        const char* path;
        std::string full;
    } cases[] = {
        {R"(a\.\missing\..\b)", directory / "a/b"},
        {"a/", directory / "a/"},
        {"a/..", directory.path()},
        {"/x//y", "/x/y"},
        {"/../..", "/"},
        {R"(\\server\share\a\..\b)", "//server/share/b"},
        {R"(\\?\\x\y)", "/x/y"},
    };
    for (const auto& c : cases) EXPECT_EQ(fullPath(c.path).value, c.full) << c.path;
}

}  // namespace
}  // namespace ulvo::platform
