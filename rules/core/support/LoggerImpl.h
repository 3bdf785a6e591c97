/*
 * Gives a run a log target that drops everything: the writing methods have empty bodies and the
 * level tests answer false, so a caller that asks the matching test first doesn't even build its
 * text.
 */
#pragma once

#include <string>

#include "rules/core/support/ILogger.h"

namespace olvernrules_48_0 {

/// A logger with every level switched off.
class LoggerImpl final : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}

    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace olvernrules_48_0
