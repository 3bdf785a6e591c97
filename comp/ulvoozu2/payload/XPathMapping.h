#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "comp/ulvoozu2/payload/OZUIdentifier.h"
#include "comp/ulvoozu2/payload/XPathSchablone.h"

namespace ulvo::ozu2 {

/// Translates between the places of a data kind's fields in the XML and their identifiers. It holds pairs of an XPath
/// pattern and a field path; neither occurs twice.
///
/// Copies are independent and cost no more than a pointer: they share one table that is never changed, and adding a
/// pair makes a new one.
class XPathMapping {
public:
    /// `meta` turns field names into paths. It may be null, and must outlive the mapping and its copies.
    explicit XPathMapping(const IMetaDatenartVZApp* meta);

    /// `feld` is a field's path or name. False, with a log line unless `feld` is empty, when the pair is not added.
    /// Throws `InvalidXPathSyntax`.
    bool addMapping(const std::string& xpath, std::string feld);
    /// Adds pairs until `xpaths` holds a null. Stops with false at the first that is malformed or not added.
    bool addMappings(const char* const* xpaths, const char* const* felder);
    /// The same for `anzahl` pairs of XPath and field.
    bool addMappings(const std::pair<std::string, std::string>* paare, std::size_t anzahl);

    /// Sets `out` to the field instance at `xpath`; false when there is none, with a debug line when no pattern has
    /// these steps. Throws `InvalidXPathSyntax` unless `xpath` is well formed and all its indices are numbers.
    /// One pass over the text and one lookup: cheap enough for every value of a document.
    bool findeIdentifier(std::string_view xpath, OZUIdentifier& out) const;
    /// Whether some pattern leads through the element at `xpath`, whatever the indices. Throws `InvalidXPathSyntax`.
    bool hatFelderUnter(std::string_view xpath) const;
    /// The place of a field instance, with [*] for an index that it does not tell; "" when it has none.
    std::string getXPath(const IIdentifier* feld) const;

    static XPathSchablone pruefeXPathSyntax(std::string_view xpath) { return zerlegeXPath(xpath); }

private:
    struct Tabelle;

    bool loeseFeldnameAuf(std::string& feld) const;
    bool addWennWohlgeformt(const std::string& xpath, const std::string& feld);

    const IMetaDatenartVZApp* meta_;
    std::shared_ptr<const Tabelle> tabelle_;
};

}  // namespace ulvo::ozu2
