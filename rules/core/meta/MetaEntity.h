#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/core/meta/Schluessel.h"

namespace olvernrules_48_0 {

/// The property bag that a data kind, container or field embeds. Its owner fills it; afterwards it is only read.
class MetaEntity final : public IMetaEntity {
public:
    explicit MetaEntity(std::span<const SchluesselText> schluesselTabelle);

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;

    /// Replaces an earlier value. Throws `SchluesselNichtDefiniertException` for a key outside the table.
    void setWert(const std::string& key, const boost::any& wert);

    /// `setWert` with exactly the type that readers of the key expect.
    template <class Entity, class T>
    void setze(const Schluessel<Entity, T>& schluessel, std::type_identity_t<T> wert) {
        setWert(schluessel, boost::any(std::move(wert)));
    }

    /// The annotation that the one parameter names, among those stored under `key`; empty when there is none.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const;

    /// The one parameter of an annotation lookup. Throws `std::runtime_error` for anything but one `std::string`.
    static const std::string& getAnnotationKey(const std::vector<boost::any>& params);

private:
    void pruefeSchluessel(const std::string& key) const;

    std::set<std::string> schluessel_;
    std::map<std::string, boost::any> werte_;
};

/// A parameter of `getWertParams` that must be a text; anything else throws a `std::runtime_error` that names `rolle`.
const std::string& textParameter(const boost::any& parameter, const std::string& rolle);

}  // namespace olvernrules_48_0
