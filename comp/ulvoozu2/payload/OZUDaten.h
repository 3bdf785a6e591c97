#pragma once

#include <string>
#include <utility>
#include <vector>

#include "comp/ulvoozu2/payload/OZUSudaDaten.h"
#include "comp/ulvoozu2/payload/WertTabelle.h"
#include "host/api/INutzdaten.h"
#include "host/api/IPrintDaten.h"
#include "rules/core/support/IDaten.h"

namespace ulvo::ozu2 {

/// One Nutzdatenblock: the texts of its header and the values of its fields.
/// It belongs to one request and is used by one thread at a time.
class OZUDaten : public olvernrules_48_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    /// `name` is the prefix of every `getXPath`.
    explicit OZUDaten(std::string name) : name_(std::move(name)) {}

    std::string getWert(const IIdentifier* feld) const override;
    std::string getXPath(const IIdentifier* feld) const override;
    [[nodiscard]] olvernrules_48_0::IDatenIterator* createIterator() const override;
    /// Replaces an earlier value.
    void addWert(const IIdentifier& feld, std::string wert) override;
    /// The caller owns the iterator.
    [[nodiscard]] virtual plugin2::iface::IPrintDatenIterator* createPrintIterator();
    /// Lists the identifiers, never the values, in the host's log.
    virtual void dump() const;
    /// The texts of the header's Zusatz/Info elements.
    virtual std::vector<std::string>& getTexte() { return texte_; }
    virtual void addText(const std::string& text) { texte_.push_back(text); }

    /// Keeps an earlier value; true when there was none.
    bool insertWert(const IIdentifier& feld, std::string wert);
    bool hatWert(const IIdentifier& feld) const { return werte_.contains(feld); }
    const WertMap& getWerte() const { return werte_.getEintraege(); }
    /// Drops all former values, and with them every iterator.
    void setWerte(WertMap werte) { werte_ = WertTabelle(std::move(werte)); }

    /// Leaves out the text list, the second Zusatztext and the Suda data.
    bool operator==(const OZUDaten& other) const;

    const std::string& getNutzdatenTicket() const override { return kopf_.nutzdatenTicket; }
    const std::string& getNutzdatenHeaderVersion() const { return kopf_.nutzdatenHeaderVersion; }
    /// The "version" attribute of the data kind's element.
    const std::string& getDatenartVersion() const { return kopf_.datenartVersion; }
    const std::string& getZusatztext1() const { return kopf_.zusatztext1; }
    const std::string& getEmpfaengerId() const { return kopf_.empfaengerId; }
    const std::string& getEmpfaenger() const { return kopf_.empfaenger; }
    const std::string& getProduktName() const { return kopf_.produktName; }
    const std::string& getProduktVersion() const { return kopf_.produktVersion; }
    const std::string& getDatenLieferant() const { return kopf_.datenLieferant; }
    const std::string& getZusatztext2() const { return zusatztext2_; }
    OZUSudaDaten& getSudaDaten() { return sudaDaten_; }
    const OZUSudaDaten& getSudaDaten() const { return sudaDaten_; }

    void setNutzdatenTicket(const std::string& text) { kopf_.nutzdatenTicket = text; }
    void setNutzdatenHeaderVersion(const std::string& text) { kopf_.nutzdatenHeaderVersion = text; }
    void setDatenartVersion(const std::string& text) { kopf_.datenartVersion = text; }
    void setZusatztext1(const std::string& text) { kopf_.zusatztext1 = text; }
    void setEmpfaengerId(const std::string& text) { kopf_.empfaengerId = text; }
    void setEmpfaenger(const std::string& text) { kopf_.empfaenger = text; }
    void setProduktName(const std::string& text) { kopf_.produktName = text; }
    void setProduktVersion(const std::string& text) { kopf_.produktVersion = text; }
    void setDatenLieferant(const std::string& text) { kopf_.datenLieferant = text; }

protected:
    WertTabelle& getWertTabelle() { return werte_; }

private:
    struct Kopf {
        std::string nutzdatenTicket;
        std::string nutzdatenHeaderVersion;
        std::string datenartVersion;
        std::string zusatztext1;
        std::string empfaengerId;
        std::string empfaenger;
        std::string produktName;
        std::string produktVersion;
        std::string datenLieferant;

        bool operator==(const Kopf&) const = default;
    };

    std::string name_;
    Kopf kopf_;
    std::vector<std::string> texte_;
    std::string zusatztext2_;
    WertTabelle werte_;
    OZUSudaDaten sudaDaten_;
};

}  // namespace ulvo::ozu2
