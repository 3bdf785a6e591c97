#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/Files.h"
#include "tests/support/TemporaryDirectory.h"

namespace ulvo::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class Files : public ::testing::Test {
protected:
    std::ptrdiff_t entries() const { return std::distance(fs::directory_iterator{directory.path()}, {}); }

    test::TemporaryDirectory directory;
};

TEST_F(Files, ReadsEveryByteThroughEitherSeparator) {
    const std::string content = "a\0\r\n"s + std::string(100'000, '\xFF');
    directory.write("sub/data", content);
    EXPECT_EQ(readFile(directory / "sub/data").value, content);
    EXPECT_EQ(readFile(directory / "sub\\data").value, content);
}

TEST_F(Files, SaysWhyAFileCannotBeRead) {
    const std::string file = directory.write("file");
    EXPECT_TRUE(readFile(file).ok());
    EXPECT_EQ(readFile(directory / "missing").error, Error::fileNotFound);
    EXPECT_EQ(readFile(file + "/below").error, Error::pathNotFound);
    EXPECT_EQ(readFile(directory.path()).error, Error::accessDenied);
    EXPECT_EQ(readFile(file + "\0.xml"s).error, Error::invalidName);
}

TEST_F(Files, CreatesOnlyWhatIsNotThereAndRemovesIt) {
    const std::string file = directory / "new";
    EXPECT_EQ(createExclusive(file), Error::none);
    EXPECT_TRUE(exists(file));
    EXPECT_EQ(createExclusive(file), Error::fileExists);
    EXPECT_EQ(removeFile(file), Error::none);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(removeFile(file), Error::fileNotFound);
}

TEST_F(Files, TellsWhereAFileCanBeWrittenWithoutCreatingOne) {
    const std::string file = directory.write("file");
    const test::WorkingDirectory inside{directory.path()};
    for (const auto& path : {file, directory / "new", "new"s}) EXPECT_TRUE(isWritable(path)) << path;
    for (const auto& path : {directory.path(), directory / "missing/new", file + "/below", ""s}) {
        EXPECT_FALSE(isWritable(path)) << path;
    }
    EXPECT_EQ(entries(), 1);
}

TEST_F(Files, ExclusiveOpenNeedsAnExistingFileThatNobodyHolds) {
    EXPECT_EQ(probeExclusiveOpen(directory / "missing"), Error::fileNotFound);
    const std::string file = directory.write("file", "content");
    const int holder = ::open(file.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_SH), 0);
    EXPECT_EQ(probeExclusiveOpen(file), Error::sharingViolation);
    ::close(holder);
    EXPECT_EQ(probeExclusiveOpen(file), Error::none);
    EXPECT_EQ(readFile(file).value, "content");
}

TEST_F(Files, AtomicWriteKeepsPermissionsAndLinks) {
    const std::string file = directory / "file";
    ASSERT_EQ(writeFileAtomically(file, "the old content"), Error::none);
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(file, ownerOnly);
    fs::create_symlink(file, directory / "link");

    ASSERT_EQ(writeFileAtomically(directory / "link", "new"), Error::none);
    EXPECT_EQ(readFile(file).value, "new");
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);
    EXPECT_EQ(entries(), 2);

    fs::remove(file);
    EXPECT_EQ(writeFileAtomically(directory / "link", "new"), Error::accessDenied);
    EXPECT_TRUE(fs::is_symlink(directory / "link"));
}

TEST_F(Files, FailedAtomicWriteLeavesEverythingAsItWas) {
    const std::string file = directory.write("file", "old");
    EXPECT_EQ(writeFileAtomically(directory.path(), "x"), Error::accessDenied);
    EXPECT_EQ(writeFileAtomically(directory / "missing/file", "x"), Error::fileNotFound);

    rlimit usual{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &usual), 0);
    const rlimit tenBytes{10, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tenBytes);
    const Error error = writeFileAtomically(file, "more than ten bytes");
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_NE(error, Error::none);
    EXPECT_EQ(readFile(file).value, "old");
    EXPECT_EQ(entries(), 1);
}

}  // namespace
}  // namespace ulvo::platform
