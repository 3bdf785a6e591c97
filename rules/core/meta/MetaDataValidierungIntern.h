#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/core/meta/IMetaDataValidierung.h"

namespace olvernrules_48_0 {

class MetaContainer;
class MetaDatenartVZApp;
class MetaFeld;

/// The view that a `MetaDatenartVZApp` offers of itself. The data kind owns it and everything it points to.
/// A run asks several of these questions for every value, so names are looked up directly, not by `getWertParams`.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// `meta` must have its properties by now.
    MetaDataValidierungIntern(const MetaDatenartVZApp* meta, char dezimaltrenner,
                              const std::vector<std::string>* usbIndexFeldNamen, std::uint32_t vz,
                              const boost::posix_time::ptime* bezugszeitpunkt,
                              const std::map<std::string, int>* maxUsbNachName,
                              const std::map<std::string, int>* maxZeileNachName);

    void setZeichensatz(const Zeichensatz& zeichensatz) override { zeichensatz_ = zeichensatz; }
    const Zeichensatz& getZeichensatz() const override { return zeichensatz_; }
    const std::vector<std::string>* getFeldnamenListe() const override { return usbIndexFeldNamen_; }
    const boost::posix_time::ptime* getBezugszeitpunkt() const override { return bezugszeitpunkt_; }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override { return vzBasiert_; }
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimalTrenner() const override { return dezimaltrenner_; }
    int getVZJahr() const override;
    const std::string& getPfadName(const std::string& name) const override;
    const std::string& getUniqueName(const std::string& name) const override;
    bool isFeld(const std::string& name) const override;
    bool isContainer(const std::string& name) const override;
    const std::vector<long>& getMaxIndices(const IMetaEntity& entitaet) const override;
    const std::vector<long>& getMaxIndices(const std::string& uniqueName) const override;
    const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const override;
    int getValidierung(const std::string& uniqueName) const override;
    bool isEindeutig(const std::string& name) const override;
    bool isNichtK58TR() const override { return !k58tr_; }
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const override;
    bool isIndexField(const std::string& uniqueName) const override;
    bool hatIndexFields() const override { return hatIndexFields_; }
    bool isExplicitlyMandatory(const std::string& name) const override;
    const IMetaFeld& getMetaFeld(const std::string& name) const override;
    std::set<std::string> getContainerListe(const std::string& pfad) const override;
    std::set<std::string> getUnterContainer(const std::string& pfad) const override;
    std::set<std::string> getFelder(const std::string& pfad) const override;
    int getUsbEbene(const std::string& name) const override;
    IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    int getNummer(const std::string& uniqueName) const override;

private:
    const MetaFeld& verlangeFeld(const std::string& uniqueName) const;
    const MetaContainer& verlangeContainer(const std::string& pfad) const;

    const MetaDatenartVZApp* meta_;
    char dezimaltrenner_;
    Zeichensatz zeichensatz_;
    const std::vector<std::string>* usbIndexFeldNamen_;
    std::uint32_t vz_;
    const boost::posix_time::ptime* bezugszeitpunkt_;
    const std::map<std::string, int>* maxUsbNachName_;
    const std::map<std::string, int>* maxZeileNachName_;
    bool vzBasiert_;
    bool k58tr_;
    bool hatIndexFields_;
};

}  // namespace olvernrules_48_0
