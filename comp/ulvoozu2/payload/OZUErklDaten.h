/*
 * Extends the general data block by private field numbers, additional values and seven texts. The
 * named getters and setters have no members behind them: each passes a field name to
 * getVorsatzWert or setVorsatzWert, which work on the inherited value table. What they write is
 * therefore also seen by getWert, the iterators and the comparison, while the additions are
 * reached only through the methods declared here.
 */
#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "comp/ulvoozu2/payload/OZUDaten.h"

namespace ulvo::ozu2 {

// Having its own type lets a caller tell a doubled private number from other failures; a handler
// for std::runtime_error catches it as well.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The data block of a tax return, with access by name to the fields of its Vorsatzdaten.
class OZUErklDaten : public OZUDaten {
public:
    using ZusatzWerte = std::multimap<OZUIdentifier, std::string, IdentifierOrdnung>;

    // The prefix given here has no effect on getXPath, which is overridden below, but it still
    // takes part in operator==.
    OZUErklDaten() : OZUDaten({}) {}

    /// The short form of `toKurzkennung`.
    std::string getXPath(const IIdentifier* feld) const override;
    void dump() const override;

    // The name is the last step of the path, and paths are compared byte by byte, so its case
    // matters: "unterfallart" begins small, "StNr" with a capital. getStNr reads
    // /Vorsatzdat/Vorsatzdaten/StNr.
    virtual std::string getUnterfallart() const { return getVorsatzWert("unterfallart"); }
    virtual std::string getOrdNrArt() const { return getVorsatzWert("ordNrArt"); }
    virtual std::string getVorgang() const { return getVorsatzWert("vorgang"); }
    virtual std::string getStNr() const { return getVorsatzWert("StNr"); }
    virtual std::string getID() const { return getVorsatzWert("ID"); }
    virtual std::string getIDEhefrau() const { return getVorsatzWert("IDEhefrau"); }
    virtual std::string getZeitraum() const { return getVorsatzWert("Zeitraum"); }
    virtual std::string getErstelldatum() const { return getVorsatzWert("Erstelldatum"); }
    virtual std::string getErstellzeit() const { return getVorsatzWert("Erstellzeit"); }
    virtual std::string getAbsName() const { return getVorsatzWert("AbsName"); }
    virtual std::string getAbsStr() const { return getVorsatzWert("AbsStr"); }
    virtual std::string getAbsPlz() const { return getVorsatzWert("AbsPlz"); }
    virtual std::string getAbsOrt() const { return getVorsatzWert("AbsOrt"); }

    // Each setter must use the same name as its getter, or the value lands under another path. An
    // earlier value is replaced, and on a read-only wrapper the call throws.
    virtual void setUnterfallart(std::string wert) { setVorsatzWert("unterfallart", std::move(wert)); }
    virtual void setOrdNrArt(std::string wert) { setVorsatzWert("ordNrArt", std::move(wert)); }
    virtual void setVorgang(std::string wert) { setVorsatzWert("vorgang", std::move(wert)); }
    virtual void setStNr(std::string wert) { setVorsatzWert("StNr", std::move(wert)); }
    virtual void setID(std::string wert) { setVorsatzWert("ID", std::move(wert)); }
    virtual void setIDEhefrau(std::string wert) { setVorsatzWert("IDEhefrau", std::move(wert)); }
    virtual void setZeitraum(std::string wert) { setVorsatzWert("Zeitraum", std::move(wert)); }
    virtual void setErstelldatum(std::string wert) { setVorsatzWert("Erstelldatum", std::move(wert)); }
    virtual void setErstellzeit(std::string wert) { setVorsatzWert("Erstellzeit", std::move(wert)); }
    virtual void setAbsName(std::string wert) { setVorsatzWert("AbsName", std::move(wert)); }
    virtual void setAbsStr(std::string wert) { setVorsatzWert("AbsStr", std::move(wert)); }
    virtual void setAbsPlz(std::string wert) { setVorsatzWert("AbsPlz", std::move(wert)); }
    virtual void setAbsOrt(std::string wert) { setVorsatzWert("AbsOrt", std::move(wert)); }

    /// The private field number of the instance; "" for null and for an instance without one.
    virtual std::string getWeiterenWert(const IIdentifier* feld) const { return weitereWerte_.get(feld); }
    /// Throws `PrivateKennnummerFehler` when the instance already has one.
    void setzePrivateKennnummer(const IIdentifier& feld, const std::string& kennnummer);

    // The entries are sorted by path, Usb number and indices; those of the same instance stand in
    // the order in which they were added.
    const ZusatzWerte& getZusatzWerte() const { return zusatzWerte_; }
    /// An instance may get several.
    void setzeZusatzWert(const IIdentifier& feld, const std::string& wert);

    // The names count from 1 and the array from 0, so getWeiterenText7 reads element 6, the last
    // one.
    const std::string& getWeiterenText1() const { return weitereTexte_[0]; }
    const std::string& getWeiterenText2() const { return weitereTexte_[1]; }
    const std::string& getWeiterenText3() const { return weitereTexte_[2]; }
    const std::string& getWeiterenText4() const { return weitereTexte_[3]; }
    const std::string& getWeiterenText5() const { return weitereTexte_[4]; }
    const std::string& getWeiterenText6() const { return weitereTexte_[5]; }
    const std::string& getWeiterenText7() const { return weitereTexte_[6]; }

private:
    std::string getVorsatzWert(const char* name) const;
    void setVorsatzWert(const char* name, std::string wert);

    std::array<std::string, 7> weitereTexte_;
    // Being apart from the value table, it can hold a number under the same identifier as a field
    // value without a clash.
    WertTabelle weitereWerte_;
    ZusatzWerte zusatzWerte_;
};

}  // namespace ulvo::ozu2
