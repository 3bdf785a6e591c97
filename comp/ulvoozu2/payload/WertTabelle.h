#pragma once

#include <map>
#include <memory>
#include <string>

#include "comp/ulvoozu2/payload/OZUIdentifier.h"

namespace ulvo::ozu2 {

using WertMap = std::map<OZUIdentifier, std::string, IdentifierOrdnung>;

/// Field values by identifier.
///
/// Copies are independent, but share their entries until one of them is written to: a block of 99,999 values is copied
/// for every validation and never changed there. Hence a write may leave iterators on the entries of a copy, and a
/// table and its copies belong to one thread. An identifier without indices fails as in `OZUIdentifier::pruefeIndizes`.
class WertTabelle {
public:
    WertTabelle() = default;
    explicit WertTabelle(WertMap werte);

    const WertMap& getEintraege() const;
    bool contains(const IIdentifier& feld) const;
    /// "" for null and for an instance without a value.
    std::string get(const IIdentifier* feld) const;

    /// Replaces an earlier value.
    void set(OZUIdentifier feld, std::string wert);
    /// Keeps an earlier value; true when there was none.
    bool insert(OZUIdentifier feld, std::string wert);

private:
    WertMap& eigeneEintraege();

    /// Null until the first write.
    std::shared_ptr<WertMap> eintraege_;
};

}  // namespace ulvo::ozu2
