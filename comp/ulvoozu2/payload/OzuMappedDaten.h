#pragma once

#include <string>
#include <string_view>

#include "comp/ulvoozu2/payload/OZUDaten.h"
#include "comp/ulvoozu2/payload/XPathMapping.h"

namespace ulvo::ozu2 {

/// A data block that knows where its fields stand in the XML of the transfer format.
class OzuMappedDaten final : public OZUDaten {
public:
    /// Readers compare local names only and do not insist on it.
    static constexpr std::string_view xmlNamespace = "http://www.olvern.example/olvernxml/schema/v11";

    explicit OzuMappedDaten(const XPathMapping& mapping) : OZUDaten({}), mapping_(mapping) {}

    /// The field's place in the XML, or its path when it has none.
    std::string getXPath(const IIdentifier* feld) const override;

    /// Stores `wert` under the field that stands at the concrete `xpath`, replacing an earlier value; false when no
    /// field does. Logs and throws like `XPathMapping::findeIdentifier`.
    bool addWertZuXPath(std::string_view xpath, const std::string& wert);
    /// Affects this block only.
    bool addMapping(const std::string& xpath, const std::string& feld) { return mapping_.addMapping(xpath, feld); }

private:
    XPathMapping mapping_;
};

}  // namespace ulvo::ozu2
