#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/Factories.h"

namespace ulvo::test {

struct LogLine {
    int level;
    std::string text;

    bool operator==(const LogLine&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const LogLine& line) {
        return out << line.level << ": " << line.text;
    }
};
using LogLines = std::vector<LogLine>;
using Texts = std::vector<std::string>;
/// Phase, current, total.
using ProgressReport = std::array<std::uint32_t, 3>;

/// A host that lives in memory: while the object exists, the host's factories serve from its members and record into
/// them. One at a time.
class FakeHost {
public:
    FakeHost();
    ~FakeHost();

    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    /// From now on the host offers no such factory. Not for the logger, whose factory the plug-in keeps.
    void removeFactory(plugin2::iface::FactoryId id);
    /// From now on the factory gives null.
    void withholdObject(plugin2::iface::FactoryId id) { withheld_.insert(id); }
    bool withholds(plugin2::iface::FactoryId id) const { return withheld_.contains(id); }

    /// The texts logged at exactly this level.
    Texts logged(int level) const;
    /// Whether some line of any level contains `part`.
    bool hasLogged(std::string_view part) const;

    plugin2::iface::PluginContext context;
    LogLines log;
    std::vector<ProgressReport> progress;

    /// The settings; a key that is absent is unknown.
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> flags;

    /// The files that the file object sees, by path exactly as it is given.
    std::map<std::string, std::string> files;
    /// Paths that cannot be written or created.
    std::set<std::string> unwritable;
    /// Paths that exist but cannot be read.
    std::set<std::string> unreadable;
    /// Every path that `create` succeeded for, in order.
    Texts created;

private:
    plugin2::iface::HostFactories factories_;
    std::set<plugin2::iface::FactoryId> withheld_;
};

}  // namespace ulvo::test
