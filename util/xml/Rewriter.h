#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/Transformations.h"
#include "util/xml/XPath.h"

namespace ulvo::util::xml {

/// Copies a document byte for byte during a reading pass, except for the contents that Transformations replace.
/// Offsets are positions in the document and never go backwards.
class Rewriter {
public:
    /// Appends to `output`. Throws `boost::bad_lexical_cast` for a path with a malformed index.
    Rewriter(std::string_view document, const Transformations& transformations, std::string& output);

    void startElement(const XPath& path, std::size_t startTagEnd);
    /// For an empty-element tag `endTagStart` is where that tag starts.
    void endElement(const std::string& qualifiedName, std::size_t endTagStart);
    /// Copies the rest of the document.
    void finish();

private:
    void copyUpTo(std::size_t offset);
    void replaceContent(std::size_t entry, const std::string& qualifiedName, std::size_t endTagStart);

    std::string_view document_;
    const Transformations& transformations_;
    std::string& output_;
    std::vector<XPath> paths_;
    std::size_t outputPosition_ = 0;        ///< The document is dealt with up to here.
    std::optional<std::size_t> openEntry_;  ///< The entry whose element is open.
    std::size_t openDescendants_ = 0;       ///< Open elements inside that one.
};

}  // namespace ulvo::util::xml
