/*
 * Turns paths of either slash style into native ones and finds the working, temporary, executable
 * and module paths. nativePath() is the base of fullPath(), which in turn gives
 * temporaryDirectory() and modulePath() their absolute form. Both work on the text alone, apart
 * from asking for the current directory when a path is relative.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace ulvo::platform {

Result<std::string> nativePath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return {.error = Error::invalidName};
    // Must come before the slashes are turned, as the prefix is spelled with backslashes:
    // \\?\/tmp/a gives /tmp/a.
    if (path.starts_with(extendedLengthPrefix)) path.remove_prefix(extendedLengthPrefix.size());
    std::string native{path};
    std::ranges::replace(native, '\\', '/');
    return {std::move(native)};
}

Result<std::string> fullPath(std::string_view path) {
    auto native = nativePath(path);
    if (!native.ok()) return native;
    const std::string& given = native.value;

    std::filesystem::path absolute = given;
    if (absolute.is_relative()) {
        auto directory = currentDirectory();
        if (!directory.ok()) return directory;
        absolute = directory.value / absolute;
    }
    std::string full = ("/" / absolute.relative_path()).lexically_normal();
    // Resolving a final ".." leaves a slash that was not asked for: "/a/b/.." becomes "/a/" and
    // here "/a". The root keeps its slash.
    if (full.size() > 1 && full.ends_with('/') && !given.ends_with('/')) full.pop_back();
    // Building the path from relative_path() left one slash: "//srv/x" arrives here as "/srv/x".
    if (given.starts_with("//")) full = '/' + full;
    return {std::move(full)};
}

Result<std::string> currentDirectory() {
    char directory[PATH_MAX];
    if (!::getcwd(directory, sizeof directory)) return {.error = lastError()};
    return {directory};
}

Result<std::string> temporaryDirectory() {
    const char* configured = ::secure_getenv("TMPDIR");
    auto directory = fullPath(configured && *configured ? configured : "/tmp");
    if (directory.ok() && !directory.value.ends_with('/')) directory.value += '/';
    return directory;
}

Result<std::string> executablePath() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length < 0) return {.error = lastError()};
    // readlink() writes no terminating NUL, so the length marks the end.
    return {std::string(path, static_cast<std::size_t>(length))};
}

Result<std::string> modulePath(const void* address) {
    Dl_info info;
    void* entry = nullptr;
    if (::dladdr1(address, &info, &entry, RTLD_DL_LINKMAP) == 0) return {.error = Error::invalidParameter};
    // The loader has no name for the executable; `info` would give argv[0], which may be anything.
    const std::string_view name = static_cast<const link_map*>(entry)->l_name;
    return name.empty() ? executablePath() : fullPath(name);
}

}  // namespace ulvo::platform
