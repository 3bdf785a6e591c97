#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include <boost/any.hpp>

namespace olvernrules_48_0 {

/// A data kind, container or field as a bag of properties. Any thread may read it.
/// Read properties with `lies` of Schluessel.h, which knows the type held under each key.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual const std::set<std::string>& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    /// Empty when nothing is stored; throws `SchluesselNichtDefiniertException` for a key that the entity lacks.
    virtual const boost::any& getWert(const std::string& key) const = 0;
};

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const IMetaEntity* entitaet)
        : std::runtime_error("Unbekannter Schluessel '" + schluessel +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          schluessel_(schluessel),
          entitaet_(entitaet) {}

    const std::string& getSchluessel() const { return schluessel_; }
    const IMetaEntity* getEntitaet() const { return entitaet_; }

private:
    std::string schluessel_;
    const IMetaEntity* entitaet_;
};

}  // namespace olvernrules_48_0
