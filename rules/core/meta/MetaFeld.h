#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/core/meta/DatenartInfo.h"
#include "rules/core/meta/MetaEntity.h"

namespace olvernrules_48_0 {

class IFormatDefinition;
class MetaDatenartVZApp;

/// One row of a field table with its format definition. Owned by the data kind, and unchanged after
/// `berechneIndizes`.
class MetaFeld final : public IMetaFeld {
public:
    /// With `getWertParams` this key checks a value; `getWert` answers the same text with the internal number.
    static constexpr SchluesselText KEY_Validierung{"Validierung"};

    /// `meta` may still be under construction. Throws what `createFormatDefinition` throws.
    MetaFeld(MetaDatenartVZApp* meta, const FeldInfo& zeile, const Annotationen& annotationen);
    ~MetaFeld() override;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    const std::string& getSbKz(const std::vector<int>& indizes, const std::string& indexWert) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;
    const std::pair<std::string, std::string>& getSbKzEintrag(const std::vector<int>& indizes,
                                                              const std::string& indexWert) const override;
    std::string convert(const std::string& wert, const std::map<std::string, std::string>* einstellungen,
                        bool zurDarstellung, IDefdatenSteuernummer* defdaten) const override;

    IFormatDefinition* getFormatDefinition() const { return format_.get(); }
    /// Stores "MaxIndices" and "SbKz"; `meta` must know all its containers by now.
    void berechneIndizes(IMetaDatenartVZApp* meta);

    /// The properties that a run needs for every value, without the lookup by key.
    const std::string& getPfadName() const { return pfadName_; }
    const std::string& getUniqueName() const { return uniqueName_; }
    const std::vector<long>& getMaxIndices() const { return maxIndices_; }
    bool isIndexField() const { return indexField_; }

private:
    /// Stores the format properties that the field answers differently from its format definition.
    void ueberlagereFormatEigenschaften();
    /// Nothing for an invalid query.
    std::optional<std::vector<long>> bildeSbKzSchluessel(const std::vector<int>& indizes,
                                                         const std::string& indexWert) const;
    boost::any validiere(const std::vector<boost::any>& params) const;
    boost::any getLaenge(const std::string& key, const std::vector<boost::any>& params) const;

    const MetaDatenartVZApp* meta_;
    std::unique_ptr<IFormatDefinition> format_;
    MetaEntity entity_;
    std::string pfadName_;
    std::string uniqueName_;
    std::vector<long> maxIndices_;
    bool indexField_;
    std::span<const SbKzZeile> sbKzZeilen_;
    std::string sbKzIndexFeldName_;
    // The index field may stand later in the tables than this one, so it is looked up on first request.
    mutable std::once_flag sbKzIndexFeldGesucht_;
    mutable boost::any sbKzIndexFeld_;
};

}  // namespace olvernrules_48_0
