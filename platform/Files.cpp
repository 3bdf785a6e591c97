/*
 * Builds whole-file reads, writes and queries on POSIX calls. Paths pass through nativePath()
 * before the system sees them, and a failed call comes back as an Error taken from lastError()
 * right after it, before another call can change errno. OpenFile owns each descriptor for one
 * scope. A write goes to a temporary file beside the target, is flushed, and only then takes the
 * target's name by rename().
 */
#include "platform/Files.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace ulvo::platform {
namespace {

constexpr int createNew = O_WRONLY | O_CREAT | O_EXCL;
// The umask still cuts this down: with 022 a new file gets 0644.
constexpr mode_t defaultPermissions = 0666;
// Leaves out the file type and the set-ID and sticky bits of st_mode, so 0100644 becomes 0644.
constexpr mode_t permissionBits = 0777;

Error errorOf(int status) {
    return status < 0 ? lastError() : Error::none;
}

class OpenFile {
public:
    OpenFile(std::string_view path, int flags) {
        const auto native = nativePath(path);
        error_ = native.error;
        if (!native.ok()) return;
        descriptor_ = ::open(native.value.c_str(), flags | O_CLOEXEC | O_NOCTTY, defaultPermissions);
        error_ = errorOf(descriptor_);
    }
    // Two owners would close the same number twice, and by then it may belong to another file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    Error error() const { return error_; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
    Error error_ = Error::none;
};

/// Empty or with a trailing slash, so that a name can be appended.
std::string directoryOf(const std::string& native) {
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0: "b.txt" yields "", while
    // "/a/b.txt" yields "/a/".
    return native.substr(0, native.rfind('/') + 1);
}

Error checkAccess(const std::string& native, int mode) {
    return errorOf(::faccessat(AT_FDCWD, native.c_str(), mode, AT_EACCESS));
}

Error writeToDisk(const OpenFile& file, std::string_view content) {
    while (!content.empty()) {
        // write() may take less than it is given: of 10 bytes it may take 4, and the next turn
        // offers the other 6. After EINTR the same bytes are offered again.
        const ssize_t written = ::write(file.descriptor(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must come before the rename, or a crash could leave the target's name on content that never
    // reached the disk.
    return errorOf(::fsync(file.descriptor()));
}

Error replaceThroughTemporary(const std::string& target, std::string_view content, std::optional<mode_t> permissions) {
    static constinit std::atomic<unsigned> serial{0};
    // rename() works only within one file system, hence the target's own directory. The process id
    // keeps processes apart, the serial the threads of one process.
    const std::string stem = directoryOf(target) + ".ulvo-" + std::to_string(processId()) + '-';
    for (;;) {
        const std::string temporary = stem + std::to_string(serial++);
        const OpenFile file{temporary, createNew};
        if (file.error() == Error::fileExists) continue;
        if (!file.isOpen()) return file.error();

        // open() applied the umask, so the permissions of a replaced file have to be set
        // explicitly.
        Error error = permissions ? errorOf(::fchmod(file.descriptor(), *permissions)) : Error::none;
        if (error == Error::none) error = writeToDisk(file, content);
        if (error == Error::none) error = errorOf(::rename(temporary.c_str(), target.c_str()));
        if (error != Error::none) removeFile(temporary);
        return error;
    }
}

}  // namespace

Result<FileAttributes> fileAttributes(std::string_view path) {
    const auto native = nativePath(path);
    if (!native.ok()) return {.error = native.error};
    struct stat status;
    if (::stat(native.value.c_str(), &status) != 0) return {.error = lastError()};
    return {{.isDirectory = S_ISDIR(status.st_mode)}};
}

Result<FileAttributes> fileAttributes(std::u16string_view path) {
    const auto narrow = fromUtf16(path);
    if (!narrow.ok()) return {.error = Error::invalidName};
    return fileAttributes(narrow.value);
}

bool exists(std::string_view path) {
    return fileAttributes(path).ok();
}

bool isWritable(std::string_view path) {
    const auto native = nativePath(path);
    // An empty path has to stop here: directoryOf() would lead to ".", and the answer would be
    // that of the current directory.
    if (!native.ok() || native.value.empty()) return false;
    const auto attributes = fileAttributes(path);
    if (attributes.ok()) return !attributes.value.isDirectory && checkAccess(native.value, W_OK) == Error::none;
    return attributes.error == Error::fileNotFound &&
           checkAccess(directoryOf(native.value) + '.', W_OK | X_OK) == Error::none;
}

Result<std::string> readFile(std::string_view path) {
    const OpenFile file{path, O_RDONLY};
    if (!file.isOpen()) return {.error = file.error()};

    std::string content;
    // The size is only a hint: a pipe has none, and a file may grow.
    if (struct stat status; ::fstat(file.descriptor(), &status) == 0 && S_ISREG(status.st_mode)) {
        content.reserve(static_cast<std::size_t>(status.st_size));
    }
    for (char chunk[16 * 1024];;) {
        const ssize_t length = ::read(file.descriptor(), chunk, sizeof chunk);
        if (length == 0) return {std::move(content)};
        if (length < 0 && errno != EINTR) return {.error = lastError()};
        if (length > 0) content.append(chunk, static_cast<std::size_t>(length));
    }
}

// The lock goes with the descriptor at the end of the call, so the answer holds for that moment
// only.
Error probeExclusiveOpen(std::string_view path) {
    const OpenFile file{path, O_RDWR | O_NONBLOCK};
    if (!file.isOpen()) return file.error();
    // A file system without locks cannot hold one against us, so only a refusal counts.
    const Error lock = errorOf(::flock(file.descriptor(), LOCK_EX | LOCK_NB));
    return lock == Error::sharingViolation ? lock : Error::none;
}

Error createExclusive(std::string_view path) {
    return OpenFile{path, createNew}.error();
}

Error writeFileAtomically(std::string_view path, std::string_view content) {
    const auto native = nativePath(path);
    if (!native.ok()) return native.error;

    char existing[PATH_MAX];
    struct stat status;
    // Resolving links first lets the link survive: for a link to data/b.txt, the temporary file
    // and the rename both happen in data/.
    if (!::realpath(native.value.c_str(), existing)) {
        if (errno != ENOENT) return lastError();
        // A link that leads to no file, as /dev/stdout does for a pipe: the rename would replace the link itself.
        if (::lstat(native.value.c_str(), &status) == 0) return Error::accessDenied;
        return replaceThroughTemporary(native.value, content, std::nullopt);
    }
    if (::stat(existing, &status) != 0) return lastError();
    if (!S_ISREG(status.st_mode)) return Error::accessDenied;
    // rename() asks only for rights on the directory, so a read-only file would be replaced
    // without this check.
    if (const Error error = checkAccess(existing, W_OK); error != Error::none) return error;
    return replaceThroughTemporary(existing, content, status.st_mode & permissionBits);
}

Error removeFile(std::string_view path) {
    const auto native = nativePath(path);
    return native.ok() ? errorOf(::unlink(native.value.c_str())) : native.error;
}

}  // namespace ulvo::platform
