#pragma once

#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "util/Path.h"

/// What the operating system knows about a `Path`. Failures are thrown as `ulvo::exception::UlvoException`.
namespace ulvo::util {

namespace filetype {
inline constexpr int absent = 0;
inline constexpr int file = 2;
inline constexpr int directory = 3;
}  // namespace filetype

/// One of `filetype`. A path that cannot name anything is absent; one that may not be looked at throws.
int getFileType(const Path& path);
bool pathExists(const Path& path);

/// The absolute path with "." and ".." resolved by the text alone. An empty path gives the current directory.
Path getCanonicalPath(const Path& path);

/// The canonical path in its extended-length form, as zero-terminated UTF-16.
std::vector<char16_t> toWidePath(const Path& path);
/// Throws if the code page lacks one of the characters. A null pointer gives an empty text.
std::string toFileApiString(const char16_t* text, const char* codePage = platform::fileCodePage);

Path getCurrentDirectory();
/// Ends with a separator.
Path getTempDirectory();

// These three give an empty path when the answer is not known.

Path getExecutablePath();
/// The file of the module that contains the address; for a null pointer, the one that contains this code.
Path getModulePath(const void* address);
Path getModuleDirectory(const void* address);

}  // namespace ulvo::util
