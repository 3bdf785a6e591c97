#pragma once

#include <string>

#include "host/api/HostObjects.h"
#include "host/api/PluginContext.h"
#include "rules/core/support/ILogger.h"

namespace ulvo::ozu2 {

/// Writes the log of the rules runtime to the host's, behind the prefix "OZU  ". Made for one run.
class OzuLoggerAdapter final : public olvernrules_48_0::ILogger {
public:
    explicit OzuLoggerAdapter(plugin2::iface::PluginContext* kontext);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    /// The setting "log.regeln"; false when the host does not have it.
    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    /// The host's; may be null.
    const plugin2::iface::IEinstellungen* einstellungen_;
};

}  // namespace ulvo::ozu2
