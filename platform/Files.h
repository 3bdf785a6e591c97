#pragma once

#include <string>
#include <string_view>

#include "platform/Error.h"

/// Whole-file operations. Paths are written as Paths.h says, and symbolic links are followed unless stated.
namespace ulvo::platform {

struct FileAttributes {
    bool isDirectory = false;
};

Result<FileAttributes> fileAttributes(std::string_view path);
Result<FileAttributes> fileAttributes(std::u16string_view path);

/// Whether there is a file or directory that this process can see.
bool exists(std::string_view path);
/// Whether the path names a file that may be written, or none yet in a directory where one may be created.
/// Changes nothing.
bool isWritable(std::string_view path);

Result<std::string> readFile(std::string_view path);

/// Opens an existing file for reading and writing, for this caller alone, and closes it again. Fails with
/// `sharingViolation` while someone else holds a lock on it.
[[nodiscard]] Error probeExclusiveOpen(std::string_view path);

/// Creates an empty file. Fails with `fileExists` if the name is taken, also by a symbolic link.
[[nodiscard]] Error createExclusive(std::string_view path);

/// Writes a temporary file beside the target and renames it, so that a reader finds the old content or the new, never
/// a part. A file that is replaced keeps its permissions, and a failure leaves nothing behind. A target that is
/// read-only or no regular file, or a link that leads to none, is refused.
[[nodiscard]] Error writeFileAtomically(std::string_view path, std::string_view content);

/// Removes a file, or a symbolic link itself.
Error removeFile(std::string_view path);

}  // namespace ulvo::platform
