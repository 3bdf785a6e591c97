#include <stdexcept>

#include <gnu/libc-version.h>
#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/SharedLibrary.h"

namespace ulvo::platform {
namespace {

TEST(SharedLibrary, CallsAnExportedFunction) {
    const SharedLibrary library{modulePath(::gnu_get_libc_version()).value};
    const auto version = library.find<const char*()>("gnu_get_libc_version");
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(version(), ::gnu_get_libc_version());
    EXPECT_EQ(library.find<void()>("no_such_function"), nullptr);
}

TEST(SharedLibrary, LoadsNothingButTheFileNamed) {
    for (const char* path : {"libc.so.6", "", ZIBO_SOURCE_DIR "/CMakeLists.txt"}) {
        EXPECT_THROW(SharedLibrary{path}, std::runtime_error) << path;
    }
}

}  // namespace
}  // namespace ulvo::platform
