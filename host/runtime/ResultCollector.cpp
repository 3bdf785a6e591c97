#include "host/runtime/ResultCollector.h"

namespace ulvo::host {

using namespace plugin2::iface;

namespace {

class ResultEntry final : public IResultEntry {
public:
    void setNutzdatenTicket(const std::string& ticket) override { fields_.nutzdatenTicket = ticket; }
    void setFeldpfad(const std::string& pfad) override { fields_.feldpfad = pfad; }
    void setLetzterIndex(const std::string& index) override { fields_.letzterIndex = index; }
    void setErsterIndex(const std::string& index) override { fields_.ersterIndex = index; }
    void setVordruckZeilennummer(const std::string& zeile) override { fields_.vordruckZeilennummer = zeile; }
    void setKontextliste(const Kontextliste& kontexte) override { fields_.kontextliste = kontexte; }
    void setUsb(const std::string& usb) override { fields_.usb = usb; }
    void setPrivateKennnummer(const std::string& kennnummer) override { fields_.privateKennnummer = kennnummer; }
    void setRegelname(const std::string& regel) override { fields_.regelname = regel; }
    void setFehlercode(const std::string& code) override { fields_.fehlercode = code; }
    void setMeldung(const std::string& text) override { fields_.meldung = text; }

    const ResultFields& fields() const { return fields_; }

private:
    ResultFields fields_;
};

const ResultFields& fieldsOf(const IResultEntry& entry) {
    return dynamic_cast<const ResultEntry&>(entry).fields();
}

}  // namespace

IResultEntry* ResultCollector::createEntry() {
    return new ResultEntry;
}

void ResultCollector::addNutzdatenblockFehlerText(const std::string& ticket, int fehlerId, const std::string& text) {
    addFehlerFelder({.nutzdatenTicket = ticket, .fehlercode = std::to_string(fehlerId), .meldung = text});
}

void ResultCollector::addNutzdatenblockFehler(const std::string& ticket, int fehlerId) {
    addNutzdatenblockFehlerText(ticket, fehlerId, {});
}

void ResultCollector::addFehlerFelder(const ResultFields& felder) {
    findings_.push_back({Finding::Kind::fehler, felder});
}

void ResultCollector::addFehler(const IResultEntry& entry) {
    addFehlerFelder(fieldsOf(entry));
}

void ResultCollector::addHinweis(const IResultEntry& entry) {
    findings_.push_back({Finding::Kind::hinweis, fieldsOf(entry)});
}

}  // namespace ulvo::host
