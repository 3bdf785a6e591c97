#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace ulvo::util::xml {

/// For every name the parser searches all open elements, so its time grows with the square of the depth.
inline constexpr std::size_t maxElementDepth = 256;

/// Makes the SAX2 reader for one pass over `document`, which may be hostile and must outlive the reader.
/// Every XML parser of the system is made here.
///
/// The reader knows namespaces, does not validate, and opens nothing external: no entity, DTD or schema location.
/// Besides all that is not well-formed, it reports as a fatal error
///  - the declaration of an entity, and a reference to any but the five predefined ones;
///  - elements nested deeper than `maxElementDepth`;
///  - attribute declarations that would blow the document up to many times its size.
/// Its `getSrcOffset` is a position inside `document`, also behind a byte-order mark. It is exact for Unicode
/// and single-byte encodings.
///
/// Set a content handler and an error handler; the DTD handler is taken.
std::unique_ptr<xercesc::SAX2XMLReader> createSafeReader(std::string_view document);

/// Hands a document to a reader without copying it.
class MemorySource final : public xercesc::MemBufInputSource {
public:
    MemorySource(std::string_view document, const char* systemId);
};

}  // namespace ulvo::util::xml
