#include "host/runtime/FileSystemObject.h"

#include <utility>

#include "platform/Files.h"

namespace ulvo::host {

bool FileSystemObject::create() {
    return platform::createExclusive(path_) == platform::Error::none;
}

void FileSystemObject::remove(int /*mode*/) {
    platform::removeFile(path_);
}

bool FileSystemObject::read(std::string& text) {
    platform::Result<std::string> content = platform::readFile(path_);
    if (content.ok()) text = std::move(content.value);
    return content.ok();
}

bool FileSystemObject::access(int mode) const {
    return platform::exists(path_) && (mode != beschreibbar || platform::isWritable(path_));
}

}  // namespace ulvo::host
