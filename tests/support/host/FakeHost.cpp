#include "tests/support/host/FakeHost.h"

#include <algorithm>
#include <stdexcept>

namespace ulvo::test {
namespace {

using namespace plugin2::iface;

FakeHost* host = nullptr;

bool offers(FactoryId id) {
    return host != nullptr && !host->withholds(id);
}

class Logger final : public IPluginLogger {
public:
    void log(int level, const std::string& text) override { host->log.push_back({level, text}); }
};

class Settings final : public IEinstellungen {
public:
    int getString(const std::string& key, std::string& text) const override { return get(host->texts, key, text); }
    int getBool(const std::string& key, bool& flag) const override { return get(host->flags, key, flag); }

private:
    template <typename Value>
    static int get(const std::map<std::string, Value>& values, const std::string& key, Value& value) {
        constexpr int unknown = 1;
        const auto found = values.find(key);
        if (found == values.end()) return unknown;
        value = found->second;
        return gefunden;
    }
};

class Progress final : public IProgress {
public:
    void report(std::uint32_t phase, std::uint32_t current, std::uint32_t total) override {
        host->progress.push_back({phase, current, total});
    }
};

class File final : public IFileSystemObject {
public:
    std::string getPath() const override { return path_; }
    void setPath(const std::string& path) override { path_ = path; }
    bool create() override {
        if (host->unwritable.contains(path_)) return false;
        host->files[path_].clear();
        host->created.push_back(path_);
        return true;
    }
    void remove(int /*mode*/) override { host->files.erase(path_); }
    bool read(std::string& text) override {
        if (!access(vorhanden) || host->unreadable.contains(path_)) return false;
        text = host->files.at(path_);
        return true;
    }
    bool access(int mode) const override {
        return host->files.contains(path_) && (mode == vorhanden || !host->unwritable.contains(path_));
    }

private:
    std::string path_;
};

IPluginLogger* getLogger() {
    static Logger logger;
    return offers(FactoryId::logger) ? &logger : nullptr;
}

IEinstellungen* getSettings(PluginContext* /*context*/) {
    static Settings settings;
    return offers(FactoryId::einstellungen) ? &settings : nullptr;
}

IFileSystemObject* createFile(PluginContext* /*context*/) {
    return offers(FactoryId::dateisystemobjekt) ? new File : nullptr;
}

IProgress* createProgress(PluginContext* /*context*/) {
    return offers(FactoryId::fortschritt) ? new Progress : nullptr;
}

constexpr HostFactories allFactories{getSettings, createFile, createProgress, getLogger};

// The plug-in keeps the logger's factory from its first log line on, which may come from a test without a host.
const bool installedAtStart = (installFactories(allFactories), true);

}  // namespace

FakeHost::FakeHost() : factories_(allFactories) {
    if (host != nullptr) throw std::logic_error("there is a FakeHost already");
    host = this;
}

FakeHost::~FakeHost() {
    installFactories(allFactories);
    host = nullptr;
}

void FakeHost::removeFactory(FactoryId id) {
    if (id == FactoryId::einstellungen) factories_.einstellungen = nullptr;
    if (id == FactoryId::dateisystemobjekt) factories_.dateisystemobjekt = nullptr;
    if (id == FactoryId::fortschritt) factories_.fortschritt = nullptr;
    installFactories(factories_);
}

Texts FakeHost::logged(int level) const {
    Texts lines;
    for (const LogLine& line : log) {
        if (line.level == level) lines.push_back(line.text);
    }
    return lines;
}

bool FakeHost::hasLogged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const LogLine& line) { return line.text.find(part) != std::string::npos; });
}

}  // namespace ulvo::test
