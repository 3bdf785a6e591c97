#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "comp/ulvoozu2/payload/XPathMapping.h"

namespace ulvo::zibo {

/// Where the fields of one OlvernKVT data kind stand in the transfer format.
struct XPathTabelle {
    struct Zeile {
        /// The XPath pattern below the data kind's element.
        std::string_view xpath;
        std::string_view feldName;
    };

    /// The name of the data kind's element inside Nutzdaten.
    std::string_view element;
    std::span<const Zeile> zeilen;
};

namespace xpathtabelle {
extern const XPathTabelle spezRechtAntrag;
extern const XPathTabelle spezRechtFreischaltung;
extern const XPathTabelle spezRechtListe;
extern const XPathTabelle spezRechtStorno;
extern const XPathTabelle spezRechtTeilnahme;
}  // namespace xpathtabelle

/// Empty when a row cannot be added. `meta` must outlive the mapping.
std::optional<ozu2::XPathMapping> createXPathMapping(const XPathTabelle& tabelle,
                                                     const olvernrules_48_0::IMetaDatenartVZApp* meta);

}  // namespace ulvo::zibo
