#include "host/runtime/Host.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <xercesc/util/PlatformUtils.hpp>

#include "host/runtime/FileSystemObject.h"

namespace ulvo::host {

using namespace plugin2::iface;

namespace {

/// The factories are plain functions, so they find the host here.
constinit Host* current = nullptr;

/// This host has no window to show progress in.
class SilentProgress final : public IProgress {
public:
    void report(std::uint32_t /*phase*/, std::uint32_t /*current*/, std::uint32_t /*total*/) override {}
};

template <typename Value>
int lookUp(const std::map<std::string, Value>& values, const std::string& key, Value& out) {
    constexpr int unbekannt = 1;
    const auto entry = values.find(key);
    if (entry == values.end()) return unbekannt;
    out = entry->second;
    return IEinstellungen::gefunden;
}

bool parseSwitch(const std::string& key, const std::string& value) {
    if (value == "on" || value == "true" || value == "ja" || value == "1") return true;
    if (value == "off" || value == "false" || value == "nein" || value == "0") return false;
    throw std::invalid_argument("the setting " + key + " is on or off, not '" + value + "'");
}

}  // namespace

void Settings::set(const std::string& key, const std::string& value) {
    if (const auto text = texts_.find(key); text != texts_.end()) {
        text->second = value;
    } else if (const auto flag = switches_.find(key); flag != switches_.end()) {
        flag->second = parseSwitch(key, value);
    } else {
        throw std::invalid_argument("unknown setting '" + key + "'");
    }
}

int Settings::getString(const std::string& key, std::string& text) const {
    return lookUp(texts_, key, text);
}

int Settings::getBool(const std::string& key, bool& flag) const {
    return lookUp(switches_, key, flag);
}

Host::Host(Settings settings, LogSink sink) : settings_(std::move(settings)), sink_(std::move(sink)) {
    if (current != nullptr) throw std::logic_error("there is a host already");
    xercesc::XMLPlatformUtils::Initialize();
    current = this;
    installFactories({
        .einstellungen = [](PluginContext*) -> IEinstellungen* { return &current->settings_; },
        .dateisystemobjekt = [](PluginContext*) -> IFileSystemObject* { return new FileSystemObject; },
        .fortschritt = [](PluginContext*) -> IProgress* { return new SilentProgress; },
        .logger = []() -> IPluginLogger* { return current; },
    });
}

Host::~Host() {
    installFactories({});
    current = nullptr;
    xercesc::XMLPlatformUtils::Terminate();
}

void Host::log(int level, const std::string& text) {
    if (sink_) sink_(level, text);
}

}  // namespace ulvo::host
