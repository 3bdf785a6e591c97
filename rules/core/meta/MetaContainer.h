#pragma once

#include <string>
#include <vector>

#include "rules/core/meta/DatenartInfo.h"
#include "rules/core/meta/MetaEntity.h"

namespace olvernrules_48_0 {

/// One row of a container table. The data kind owns it and completes it through the non-const operations.
class MetaContainer final : public IMetaContainer {
public:
    MetaContainer(const ContainerInfo& zeile, const Annotationen& annotationen);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override { return entity_.getWert(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

    void setWert(const std::string& key, const boost::any& wert) { entity_.setWert(key, wert); }
    void addFeld(const IMetaFeld* feld);
    void addContainer(const IMetaContainer* container) { untercontainer_.push_back(container); }
    /// `eltern` is null for a root container.
    void setMaxIndices(const IMetaContainer* eltern, int maxIndex);
    /// Publishes the fields and sub-containers added so far as properties.
    void setListen();
    void setUsbIndexFeldPfad(const std::string& pfad) { usbIndexFeldPfad_ = pfad; }
    std::string getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }

private:
    MetaEntity entity_;
    std::vector<const IMetaContainer*> untercontainer_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaFeld*> indexFelder_;
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
};

}  // namespace olvernrules_48_0
