#pragma once

#include <string_view>
#include <utility>

#include "host/api/PropertyList.h"

namespace ulvo::ozu2 {

/// A data-processing service's copy of the properties of its data kind. Of two equal keys the first counts.
class DataProcessingInfo final {
public:
    using PropertyList = plugin2::iface::PropertyList;

    explicit DataProcessingInfo(PropertyList properties) : properties_(std::move(properties)) {}

    const PropertyList& getPropertyList() const { return properties_; }
    PropertyList& getPropertyList() { return properties_; }

    /// The end of the list when the key is absent.
    PropertyList::const_iterator find(std::string_view key) const;

    /// How many data blocks a request may hold: 1 unless the list says otherwise. Throws for a malformed number.
    unsigned getAllowMultipleData() const;
    /// The type of recipient that the data kind goes to: 'F' unless the list says otherwise.
    char getValidReceiver() const;

private:
    PropertyList properties_;
};

}  // namespace ulvo::ozu2
