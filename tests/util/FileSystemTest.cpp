/*
 * Checks file types, path conversion, canonical paths and special directories. Each test works in
 * its own temporary directory, which is also the current directory, so relative names refer to it.
 * Failures are compared as one string of code and message, and the system error codes in them are
 * those of Windows.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TemporaryDirectory.h"
#include "util/FileSystem.h"
#include "util/UlvoException.h"

namespace ulvo::util {
namespace {

/// Code and message of what the call throws.
template <typename Call>
std::string failureOf(Call call) {
    // Only UlvoException is turned into text; another exception leaves the function and fails the
    // test.
    try {
        call();
    } catch (const exception::UlvoException& error) {
        return std::to_string(error.getCode()) + ' ' + error.getMessage();
    }
    // Makes a call that does not throw show up as a mismatch in the comparison.
    return "no failure";
}

class FileSystem : public ::testing::Test {
protected:
    // Must stay before inside, which is initialized from it. Members are destroyed in reverse
    // order, so the change of working directory ends first.
    test::TemporaryDirectory directory;
    test::WorkingDirectory inside{directory.path()};
};

TEST_F(FileSystem, TellsTheTypeOfShortAndLongPaths) {
    // 403 bytes in all, as ä takes two, while each of the two names stays below the usual limit of
    // 255.
    const std::string deep = std::string(200, 'd') + "/ä" + std::string(200, 'e');
    for (const std::string& name : {std::string("sub"), deep}) {
        directory.write(name + "/file");
        for (const Path& path : {Path(name), Path(directory / name)}) {
            // 3 stands for a directory, 2 for a file and 0 for nothing there, which includes a
            // path that leads through a file.
            EXPECT_EQ(getFileType(path), 3) << path;
            EXPECT_EQ(getFileType(path / "file"), 2) << path;
            EXPECT_EQ(getFileType(path / "missing"), 0) << path;
            EXPECT_EQ(getFileType(path / "file/below"), 0) << path;
        }
    }
    // A name too long for the file system counts as missing and does not throw.
    for (const Path& path : {Path(), Path("Q:/x"), Path(std::string(5000, 'x'))}) EXPECT_FALSE(pathExists(path));
}

TEST_F(FileSystem, ConvertsOnlyPathsOf261BytesOrMore) {
    // 0xFF never occurs in UTF-8, so converting this path must fail. At 260 bytes it is not
    // converted and is simply not found; one more x brings the error.
    const std::string notUtf8 = "\xFF/" + std::string(258, 'x');
    EXPECT_EQ(getFileType(notUtf8), 0);
    const Path longer = notUtf8 + 'x';
    EXPECT_EQ(failureOf([&] { getFileType(longer); }), "610001001 Fehler bei der Pfadkonvertierung von " +
                                                           longer.getText() + " nach UTF-16, Systemfehlercode 1113");
}

TEST_F(FileSystem, ThrowsWhenTheAttributesCannotBeRead) {
    // A link to itself can never be resolved, so reading its attributes fails with something other
    // than "not found".
    std::filesystem::create_symlink("loop", "loop");
    EXPECT_EQ(failureOf([] { getFileType("loop"); }),
              "610001053 Die Dateiattribute von loop konnten nicht gelesen werden, Systemfehlercode 1921");
}

TEST_F(FileSystem, ResolvesAgainstTheCurrentDirectoryWhileThereIsOne) {
    EXPECT_EQ(getCanonicalPath(""), directory.path());
    // Neither a nor b exists: the path is resolved by its text alone.
    EXPECT_EQ(getCanonicalPath("a/../b"), directory / "b");
    EXPECT_EQ(Path(specialdirectory::current), directory.path());

    // Has to follow the checks above, because from here on the process has no valid current
    // directory and relative paths cannot be resolved.
    std::filesystem::remove(directory.path());
    EXPECT_EQ(failureOf(getCurrentDirectory),
              "610001014 Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode 2");
    EXPECT_EQ(failureOf([] { getCanonicalPath("a"); }),
              "610001053 Der Dateipfad von \"a\" konnte nicht kanonisiert werden");
}

TEST_F(FileSystem, ConvertsWidePaths) {
    EXPECT_EQ(std::u16string(toWidePath("/a/../ä").data()), uR"(\\?\\ä)");
    EXPECT_EQ(std::u16string(toWidePath("//srv/share").data()), uR"(\\srv\share)");
    EXPECT_EQ(toFileApiString(u"Dvořák"), "Dvořák");
    EXPECT_EQ(toFileApiString(nullptr), "");
    // CP1252 has no ř, and the call must throw instead of putting a substitute character in its
    // place.
    EXPECT_EQ(failureOf([] { toFileApiString(u"Dvořák", "CP1252"); }),
              "610001014 Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    EXPECT_EQ(failureOf([] { toFileApiString(u"a", "no such page"); }),
              "610001001 Fehler bei der Pfadkonvertierung von Unicode- nach Multibyte-Encoding87");
}

TEST_F(FileSystem, FindsTheSpecialDirectoriesAndModules) {
    const Path temporary{specialdirectory::temporary};
    EXPECT_TRUE(temporary.getText().ends_with('\\'));
    // Looks up this test's directory by its last name below the temporary one, which shows that
    // both mean the same place.
    EXPECT_EQ(getFileType(temporary / Path(directory.path()).getFileName()), 3);
    EXPECT_EQ(Path(2), Path());

    // Tied to the name of the test program; renaming that target breaks these checks.
    EXPECT_EQ(getExecutablePath().getFileName(), "util_test");
    EXPECT_EQ(getModulePath(nullptr), getExecutablePath());
    EXPECT_EQ(getModuleDirectory(nullptr) / "util_test", getExecutablePath());
    // The address of a local variable lies on the stack and belongs to no loaded module, so the
    // path is empty.
    const int inNoModule = 0;
    EXPECT_EQ(getModulePath(&inNoModule), Path());
}

}  // namespace
}  // namespace ulvo::util
