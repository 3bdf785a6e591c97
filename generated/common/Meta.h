#pragma once

#include <set>
#include <string>
#include <vector>

#include "generated/common/Regelwerk.h"
#include "rules/core/meta/MetaDatenartVZApp.h"

namespace ulvo::generated {

/// The meta data of one data kind, with the platform's character set. Read-only once built.
class Meta : public rules::IMetaDatenartVZApp {
public:
    explicit Meta(const Regelwerk& regelwerk);

    const std::set<std::string>& getSchluessel() const override { return meta_.getSchluessel(); }
    const std::string& getName() const override { return meta_.getName(); }
    const boost::any& getWert(const std::string& key) const override { return meta_.getWert(key); }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        return meta_.getWertParams(key, params);
    }

    rules::IMetaDataValidierung* getMetaDataValidierung() const { return meta_.getMetaDataValidierung(); }

    /// See `IXQValidator::getEigenschaft`.
    static boost::any getEigenschaft(const rules::DatenartInfo& satz, const std::string& key);

private:
    rules::MetaDatenartVZApp meta_;
};

/// `Meta` as the singleton of one data kind.
template <const Regelwerk& regelwerk>
class MetaVon final : public Meta {
public:
    /// Built on first use; lives until the module is unloaded.
    static const Meta* getInstance() {
        static const MetaVon instanz;
        return &instanz;
    }
    static boost::any getEigenschaft(const std::string& key) { return Meta::getEigenschaft(regelwerk.satz, key); }

private:
    MetaVon() : Meta(regelwerk) {}
};

}  // namespace ulvo::generated
