#pragma once

#include <map>
#include <string>

#include "rules/core/support/IDaten.h"
#include "rules/core/support/RtExternalIdentifier.h"

namespace olvernrules_48_0 {

/// A data set in memory, ordered by identifier.
class DatenImpl : public IDaten {
public:
    std::string getWert(const IIdentifier* feld) const override;
    /// "/[3]/Person[2]/Name[1]" for Usb 3; inner steps show an index only when every step has one.
    std::string getXPath(const IIdentifier* feld) const override;
    /// The iterator is valid as long as the data set lives and is not changed.
    [[nodiscard]] IDatenIterator* createIterator() const override;
    /// An instance keeps its first value.
    void addWert(const IIdentifier& feld, std::string wert) override;

private:
    std::map<RtExternalIdentifier, std::string> werte_;
};

}  // namespace olvernrules_48_0
