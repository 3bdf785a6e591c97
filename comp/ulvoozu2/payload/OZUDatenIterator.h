#pragma once

#include <string>

#include "comp/ulvoozu2/payload/WertTabelle.h"
#include "host/api/IPrintDaten.h"
#include "rules/core/support/IDaten.h"
#include "rules/core/support/ISudaDaten.h"

namespace ulvo::ozu2 {

/// Walks a range of a value map in key order, for each of the iterator interfaces named. The map must outlive it.
template <typename... Interfaces>
class WertIterator : public Interfaces... {
public:
    explicit WertIterator(const WertMap& werte) : WertIterator(werte.begin(), werte.end()) {}
    WertIterator(WertMap::const_iterator position, WertMap::const_iterator ende) : position_(position), ende_(ende) {}

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const OZUIdentifier* getIdentifier() const override { return &position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    WertMap::const_iterator position_;
    WertMap::const_iterator ende_;
};

using OZUDatenIterator = WertIterator<olvernrules_48_0::IDatenIterator, plugin2::iface::IPrintDatenIterator>;
using OZUSudaDatenIterator = WertIterator<olvernrules_48_0::ISudaDatenIterator>;

}  // namespace ulvo::ozu2
