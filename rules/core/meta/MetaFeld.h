#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "rules/core/meta/DatenartInfo.h"
#include "rules/core/meta/MetaEntity.h"

namespace olvernrules_48_0 {

class IFormatDefinition;

/// One row of a field table with its format definition. Owned by the data kind, and unchanged after
/// `berechneIndizes`.
class MetaFeld final : public IMetaFeld {
public:
    /// With `getWertParams` this key checks a value; `getWert` answers the same text with the internal number.
    static constexpr SchluesselText KEY_Validierung{"Validierung"};

    /// `meta` may still be under construction. Throws what `createFormatDefinition` throws.
    MetaFeld(IMetaDatenartVZApp* meta, const FeldInfo& zeile, const Annotationen& annotationen);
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

private:
    void uebernimmFormatEigenschaften();
    boost::any validiere(const std::vector<boost::any>& params) const;
    boost::any getLaenge(const std::string& key, const std::vector<boost::any>& params) const;

    IMetaDatenartVZApp* meta_;
    std::unique_ptr<IFormatDefinition> format_;
    MetaEntity entity_;
    std::span<const SbKzZeile> sbKzZeilen_;
    // The index field may stand later in the tables than this one, so it is looked up on first request.
    mutable std::once_flag indexFeldGesucht_;
    mutable boost::any indexFeld_;
};

}  // namespace olvernrules_48_0
