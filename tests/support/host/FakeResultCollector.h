#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "host/api/IResultCollector.h"

namespace ulvo::test {

class FakeResultCollector final : public plugin2::iface::IResultCollector {
public:
    using ResultFields = plugin2::iface::ResultFields;
    /// Ticket, error id, text.
    using BlockFehler = std::tuple<std::string, int, std::string>;

    plugin2::iface::IResultEntry* createEntry() override { return new Entry; }
    void addNutzdatenblockFehlerText(const std::string& ticket, int fehlerId, const std::string& text) override {
        blockFehler.emplace_back(ticket, fehlerId, text);
    }
    void addNutzdatenblockFehler(const std::string& ticket, int fehlerId) override {
        blockFehler.emplace_back(ticket, fehlerId, "");
    }
    void addFehlerFelder(const ResultFields& felder) override { fehler.push_back(felder); }
    void addFehler(const plugin2::iface::IResultEntry& entry) override {
        fehler.push_back(dynamic_cast<const Entry&>(entry).fields);
    }
    void addHinweis(const plugin2::iface::IResultEntry& entry) override {
        hinweise.push_back(dynamic_cast<const Entry&>(entry).fields);
    }

    bool empty() const { return fehler.empty() && hinweise.empty() && blockFehler.empty(); }

    std::vector<ResultFields> fehler;
    std::vector<ResultFields> hinweise;
    std::vector<BlockFehler> blockFehler;

private:
    struct Entry final : plugin2::iface::IResultEntry {
        void setNutzdatenTicket(const std::string& text) override { fields.nutzdatenTicket = text; }
        void setFeldpfad(const std::string& text) override { fields.feldpfad = text; }
        void setLetzterIndex(const std::string& text) override { fields.letzterIndex = text; }
        void setErsterIndex(const std::string& text) override { fields.ersterIndex = text; }
        void setVordruckZeilennummer(const std::string& text) override { fields.vordruckZeilennummer = text; }
        void setKontextliste(const plugin2::iface::Kontextliste& liste) override { fields.kontextliste = liste; }
        void setUsb(const std::string& text) override { fields.usb = text; }
        void setPrivateKennnummer(const std::string& text) override { fields.privateKennnummer = text; }
        void setRegelname(const std::string& text) override { fields.regelname = text; }
        void setFehlercode(const std::string& text) override { fields.fehlercode = text; }
        void setMeldung(const std::string& text) override { fields.meldung = text; }

        ResultFields fields;
    };
};

}  // namespace ulvo::test
