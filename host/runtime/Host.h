#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/api/Factories.h"

namespace ulvo::host {

/// The settings that the host knows, all empty or off at first.
class Settings final : public plugin2::iface::IEinstellungen {
public:
    /// Throws `std::invalid_argument` for an unknown key, and for a value of a switch that says neither on nor off.
    void set(const std::string& key, const std::string& value);

    int getString(const std::string& key, std::string& text) const override;
    int getBool(const std::string& key, bool& flag) const override;

private:
    std::map<std::string, std::string> texts_{{"druck.vorlage", ""}, {"test.datum", ""}};
    std::map<std::string, bool> switches_{{"log.regeln", false}};
};

/// Takes a log line and its level; called from whichever thread runs a service.
using LogSink = std::function<void(int level, const std::string& text)>;

/// What a host owes its plug-ins: while the object lives, Xerces-C is initialised and the four factories are
/// installed. There is one at a time, and it outlives every `PluginModule`.
class Host final : private plugin2::iface::IPluginLogger {
public:
    /// Without a sink the log is dropped.
    explicit Host(Settings settings = {}, LogSink sink = {});
    ~Host() override;

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

private:
    void log(int level, const std::string& text) override;

    Settings settings_;
    LogSink sink_;
};

}  // namespace ulvo::host
