#pragma once

#include <string>
#include <string_view>

#include "platform/Error.h"

/// Every function of this layer takes a path with slashes or backslashes, and gives paths with slashes.
namespace ulvo::platform {

/// May stand in front of an absolute path, and changes nothing here.
inline constexpr std::string_view extendedLengthPrefix = R"(\\?\)";

/// The path as the operating system wants it. Fails with `invalidName` if a NUL byte would cut it short.
Result<std::string> nativePath(std::string_view path);

/// The absolute path, with "." and ".." resolved by the text alone. A trailing separator stays, and so does the
/// leading pair of a network path.
Result<std::string> fullPath(std::string_view path);

Result<std::string> currentDirectory();
/// $TMPDIR or /tmp, as a full path that ends with a separator. It need not exist.
Result<std::string> temporaryDirectory();

Result<std::string> executablePath();
/// The file of the executable or shared library that contains the address.
Result<std::string> modulePath(const void* address);

}  // namespace ulvo::platform
