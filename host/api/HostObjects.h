#pragma once

#include <cstdint>
#include <string>

namespace ulvo::plugin2::iface {

/// The host's settings.
class IEinstellungen {
public:
    /// What the getters return for a key that they know.
    static constexpr int gefunden = 0;

    virtual ~IEinstellungen() = default;

    virtual int getString(const std::string& key, std::string& text) const = 0;
    virtual int getBool(const std::string& key, bool& flag) const = 0;
};

/// One file, named by a path that may be replaced.
class IFileSystemObject {
public:
    /// The modes of `access`.
    static constexpr int vorhanden = 0;
    static constexpr int beschreibbar = 2;
    /// The one mode of `remove`.
    static constexpr int nurDieseDatei = 0;

    virtual ~IFileSystemObject() = default;

    virtual std::string getPath() const = 0;
    virtual void setPath(const std::string& path) = 0;
    /// Creates the file, empty.
    virtual bool create() = 0;
    virtual void remove(int mode) = 0;
    virtual bool read(std::string& text) = 0;
    virtual bool access(int mode) const = 0;
};

class IProgress {
public:
    virtual ~IProgress() = default;

    virtual void report(std::uint32_t phase, std::uint32_t current, std::uint32_t total) = 0;
};

namespace loglevel {
inline constexpr int trace = 0;
inline constexpr int debug = 1;
inline constexpr int info = 2;
inline constexpr int warning = 3;
inline constexpr int error = 4;
}  // namespace loglevel

/// Shared by all services, so it is called from any thread.
class IPluginLogger {
public:
    virtual ~IPluginLogger() = default;

    /// `level` is one of `loglevel`.
    virtual void log(int level, const std::string& text) = 0;
};

}  // namespace ulvo::plugin2::iface
