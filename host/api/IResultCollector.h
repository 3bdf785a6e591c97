#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ulvo::plugin2::iface {

/// (name, value) of the index fields of the groups around a field, outermost first.
using Kontextliste = std::vector<std::pair<std::string, std::string>>;

/// One finding while it is filled in. What is not set stays empty.
class IResultEntry {
public:
    virtual ~IResultEntry() = default;

    virtual void setNutzdatenTicket(const std::string& ticket) = 0;
    virtual void setFeldpfad(const std::string& pfad) = 0;
    virtual void setLetzterIndex(const std::string& index) = 0;
    virtual void setErsterIndex(const std::string& index) = 0;
    virtual void setVordruckZeilennummer(const std::string& zeile) = 0;
    virtual void setKontextliste(const Kontextliste& kontexte) = 0;
    virtual void setUsb(const std::string& usb) = 0;
    virtual void setPrivateKennnummer(const std::string& kennnummer) = 0;
    virtual void setRegelname(const std::string& regel) = 0;
    virtual void setFehlercode(const std::string& code) = 0;
    virtual void setMeldung(const std::string& text) = 0;
};

/// The fields of an `IResultEntry` as one value.
struct ResultFields {
    std::string nutzdatenTicket{};
    std::string feldpfad{};
    std::string letzterIndex{};
    std::string ersterIndex{};
    std::string vordruckZeilennummer{};
    Kontextliste kontextliste{};
    std::string usb{};
    std::string privateKennnummer{};
    std::string regelname{};
    std::string fehlercode{};
    std::string meldung{};
};

/// Receives the findings of one request and keeps copies of them.
class IResultCollector {
public:
    virtual ~IResultCollector() = default;

    /// The caller owns the entry.
    [[nodiscard]] virtual IResultEntry* createEntry() = 0;
    /// An error of a whole data block.
    virtual void addNutzdatenblockFehlerText(const std::string& ticket, int fehlerId, const std::string& text) = 0;
    virtual void addNutzdatenblockFehler(const std::string& ticket, int fehlerId) = 0;
    virtual void addFehlerFelder(const ResultFields& felder) = 0;
    /// `entry` comes from this collector's `createEntry`.
    virtual void addFehler(const IResultEntry& entry) = 0;
    virtual void addHinweis(const IResultEntry& entry) = 0;
};

}  // namespace ulvo::plugin2::iface
