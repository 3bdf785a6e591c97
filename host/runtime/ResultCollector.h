#pragma once

#include <deque>
#include <string>

#include "host/api/IResultCollector.h"

namespace ulvo::host {

struct Finding {
    enum class Kind { fehler, hinweis };

    Kind kind;
    plugin2::iface::ResultFields fields;
};

/// Keeps the findings of one request in the order in which they arrive.
class ResultCollector final : public plugin2::iface::IResultCollector {
public:
    [[nodiscard]] plugin2::iface::IResultEntry* createEntry() override;
    void addNutzdatenblockFehlerText(const std::string& ticket, int fehlerId, const std::string& text) override;
    void addNutzdatenblockFehler(const std::string& ticket, int fehlerId) override;
    void addFehlerFelder(const plugin2::iface::ResultFields& felder) override;
    void addFehler(const plugin2::iface::IResultEntry& entry) override;
    void addHinweis(const plugin2::iface::IResultEntry& entry) override;

    const std::deque<Finding>& findings() const { return findings_; }

private:
    std::deque<Finding> findings_;
};

}  // namespace ulvo::host
