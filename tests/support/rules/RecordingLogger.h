#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "rules/core/support/ILogger.h"

namespace olvernrules_48_0::test {

/// Keeps every line it is given as "<level>: <text>", also those of a level whose test answers false.
class RecordingLogger : public ILogger {
public:
    enum class Level { Trace, Debug, Info, Warn, Error, Fatal, Off };

    /// The tests answer true from `lowest` upwards.
    explicit RecordingLogger(Level lowest = Level::Trace) : lowest_(lowest) {}

    std::vector<std::string> lines;

    /// Whether some line contains `text`.
    bool contains(const std::string& text) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    void debug(const std::string& text) override { lines.push_back("debug: " + text); }
    void info(const std::string& text) override { lines.push_back("info: " + text); }
    void trace(const std::string& text) override { lines.push_back("trace: " + text); }
    void warn(const std::string& text) override { lines.push_back("warn: " + text); }
    void error(const std::string& text) override { lines.push_back("error: " + text); }
    void fatal(const std::string& text) override { lines.push_back("fatal: " + text); }

    bool isDebugEnabled() const override { return lowest_ <= Level::Debug; }
    bool isInfoEnabled() const override { return lowest_ <= Level::Info; }
    bool isTraceEnabled() const override { return lowest_ <= Level::Trace; }
    bool isWarnEnabled() const override { return lowest_ <= Level::Warn; }
    bool isErrorEnabled() const override { return lowest_ <= Level::Error; }
    bool isFatalEnabled() const override { return lowest_ <= Level::Fatal; }

private:
    Level lowest_;
};

}  // namespace olvernrules_48_0::test
