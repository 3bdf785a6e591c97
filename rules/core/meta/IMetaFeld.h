#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/meta/IMetaEntity.h"

namespace olvernrules_48_0 {

class IDefdatenSteuernummer;

/// The meta data of one field; its keys are in `feldkey`.
class IMetaFeld : public IMetaEntity {
public:
    /// The second text of `getSbKzEintrag`.
    virtual const std::string& getSbKz(const std::vector<int>& indizes, const std::string& indexWert) const = 0;

    /// - "Validierung" (value, optional `IDefdatenSteuernummer*`) checks the value formally: `bool` true when it
    ///   passes, `std::runtime_error` when it fails, and `ValidType` `FALSE` when the check needs tax-office data and
    ///   has none.
    /// - "MinLaenge", "MaxLaenge" (optional `DarstellungsInformation`) give the length in that display form.
    /// - "Annotation" (annotation key) gives its text, or nothing.
    /// - Any other key gives a copy of `getWert`.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;

    /// The SbKz texts of one instance; two empty texts when it has none or the query is invalid. `indexWert` is the
    /// value of the field's index field, or `leererText()` when it has none.
    virtual const std::pair<std::string, std::string>& getSbKzEintrag(const std::vector<int>& indizes,
                                                                      const std::string& indexWert) const = 0;

    /// Converts a value to the display form that `einstellungen` describe, or from it. Both pointers may be null.
    /// Throws `FormalUngueltigException` when the value is not valid in the form it is said to have.
    virtual std::string convert(const std::string& wert, const std::map<std::string, std::string>* einstellungen,
                                bool zurDarstellung, IDefdatenSteuernummer* defdaten) const = 0;
};

class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace olvernrules_48_0
