#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/core/meta/DatenartInfo.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/meta/ITableCache.h"
#include "rules/core/meta/MetaEntity.h"

namespace olvernrules_48_0 {

class MetaContainer;
class MetaFeld;

/// The meta data of one data kind, built from its static records. Owns its containers, its fields and its
/// `IMetaDataValidierung`. Once it is set up, any thread may read it.
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// `feldTabellen` is a list of field tables that ends with null. Each pointer may be null; `tabellen` is borrowed.
    MetaDatenartVZApp(const DatenartInfo& satz, const FeldInfo* const* feldTabellen,
                      const ContainerInfo* containerTabelle, ITableCache* tabellen);
    ~MetaDatenartVZApp() override;
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;

    /// Both take ownership; null is allowed.
    void setXMLReader(const IXMLReader* reader);
    void setXMLWriter(const IXMLWriter* writer);
    /// Throws `std::runtime_error` when the data kind was given none.
    ITableCache& getTableCache() const;
    IMetaDataValidierung* getMetaDataValidierung() const { return validierung_.get(); }

    /// What `KEY_MetaFeld`, `KEY_MetaFeldUnique` and `KEY_MetaContainer` find, without boxing name and answer.
    const MetaFeld* findeFeld(const std::string& pfadOderUniqueName) const;
    const MetaFeld* findeFeldEindeutig(const std::string& uniqueName) const;
    const MetaContainer* findeContainer(const std::string& pfad) const;

private:
    void addContainer(const ContainerInfo& zeile);
    void addFeld(const FeldInfo& zeile);
    void verbindeUsbIndexFelder();
    void setEigenschaften(const DatenartInfo& satz, bool hatIndexFields);
    Annotationen sammleAnnotationen(const AnnotationInfo* liste, const std::string& pfad);
    int getMaxUsb(const std::string& pfad) const;

    std::string name_;
    MetaEntity entity_;
    ITableCache* tabellen_;
    boost::posix_time::ptime bezugszeitpunkt_;
    std::unordered_map<std::string, std::unique_ptr<MetaContainer>> containerNachPfad_;
    std::vector<MetaContainer*> wurzelContainer_;
    std::unordered_map<std::string, std::unique_ptr<MetaFeld>> felderNachPfad_;
    std::unordered_map<std::string, const MetaFeld*> felderNachUniqueName_;
    std::vector<std::string> usbIndexFeldNamen_;
    std::map<std::string, int> maxUsbNachName_;
    std::map<std::string, int> maxZeileNachName_;
    /// Annotation key -> path -> value.
    std::map<std::string, std::map<std::string, std::string>> annotierteEntitaeten_;
    std::unique_ptr<const IXMLReader> xmlReader_;
    std::unique_ptr<const IXMLWriter> xmlWriter_;
    std::unique_ptr<IMetaDataValidierung> validierung_;
};

}  // namespace olvernrules_48_0
