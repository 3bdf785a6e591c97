#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/core/support/ILogger.h"

namespace olvernrules_48_0 {

class IDaten;
class IIdentifier;

/// The front of a run's `ILogger`: adds the rule trace and timing, and passes everything else through.
/// While the trace level is off, trace and timing build no text and read no clock.
class ValidationLogger {
public:
    /// `logger` is borrowed and must not be null.
    explicit ValidationLogger(ILogger* logger) : logger_(logger) {}
    virtual ~ValidationLogger() = default;

    ILogger* getLogger() const { return logger_; }

    /// The rule trace. The first two are switched by the trace level but written at info level.
    virtual void regelNichtAusgewertet(const std::string& regel, const std::string& grund) const;
    virtual void regelFeuert(const std::string& regel, const IIdentifier& feld, const IDaten* daten) const;
    virtual void regelWirdGeprueft(const std::string& regel) const;

    virtual void info(const std::string& text) const { logger_->info(text); }
    virtual void trace(const std::string& text) const { logger_->trace(text); }
    virtual void debug(const std::string& text) const { logger_->debug(text); }
    virtual void error(const std::string& text) const { logger_->error(text); }
    virtual void fatal(const std::string& text) const { logger_->fatal(text); }
    virtual void warn(const std::string& text) const { logger_->warn(text); }

    virtual bool isDebugEnabled() const { return logger_->isDebugEnabled(); }
    virtual bool isTraceEnabled() const { return logger_->isTraceEnabled(); }
    virtual bool isInfoEnabled() const { return logger_->isInfoEnabled(); }
    virtual bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
    virtual bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
    virtual bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

    /// Nanoseconds of a steady clock; 0 while the trace level is off.
    virtual void getZeitstempel(std::int64_t& out) const;
    /// Traces "<name>: <n> microsec" for the time since the timestamp `start`.
    virtual void logZeit(const std::string& name, const std::int64_t& start) const;
    /// The same with "(<anzahl>)" behind the name, unless `anzahl` is 1.
    virtual void logRegelZeit(const std::string& name, std::size_t anzahl, const std::int64_t& start) const;

private:
    ILogger* logger_;
};

}  // namespace olvernrules_48_0
