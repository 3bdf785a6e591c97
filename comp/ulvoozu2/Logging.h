#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "host/api/HostObjects.h"

namespace ulvo::ozu2 {

namespace loglevel = plugin2::iface::loglevel;

/// The host's logger, or null when it offers none.
plugin2::iface::IPluginLogger* getLogger();

namespace detail {

inline void appendLogPart(std::string& line, std::string_view text) {
    line += text;
}
inline void appendLogPart(std::string& line, std::same_as<char> auto character) {
    line += character;
}
template <std::integral Number>
requires(!std::same_as<Number, char>) void appendLogPart(std::string& line, Number number) {
    line += std::to_string(number);
}

}  // namespace detail

/// Writes texts, characters and decimal integers as one line to the host's log. Without a logger it does nothing.
template <typename... Parts>
void log(int level, const Parts&... parts) {
    plugin2::iface::IPluginLogger* logger = getLogger();
    if (logger == nullptr) return;
    std::string line;
    (detail::appendLogPart(line, parts), ...);
    logger->log(level, line);
}

/// Logs the entry into a function and, also when an exception passes, the exit from it.
class TraceScope {
public:
    /// `functionName` must outlive the scope.
    TraceScope(int level, const char* functionName);
    ~TraceScope();

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    int level_;
    const char* functionName_;
};

}  // namespace ulvo::ozu2
