#pragma once

#include <string>

#include "host/api/HostObjects.h"

namespace ulvo::host {

/// A real file. Its path may be written with slashes or backslashes.
class FileSystemObject final : public plugin2::iface::IFileSystemObject {
public:
    std::string getPath() const override { return path_; }
    void setPath(const std::string& path) override { path_ = path; }
    /// Never touches a file that is already there.
    bool create() override;
    void remove(int mode) override;
    /// A failure leaves `text` unchanged.
    bool read(std::string& text) override;
    bool access(int mode) const override;

private:
    std::string path_;
};

}  // namespace ulvo::host
