#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/Transcoding.h"
#include "util/xml/XPath.h"
#include "util/xml/XmlResultSet.h"

namespace ulvo::util::xml {

/// The parser and the scan state of one document, kept by a caller so that the next `parseXml` goes on where the last
/// one stopped. Only `parseXml` writes to it. It serves one pass at a time and must go before the document does.
struct ParserContext {
    struct OpenElement {
        std::size_t startTagEnd;  ///< The offset just behind the start tag.
        std::size_t stepStart;    ///< The offset of its '<'.
    };

    Transcoder transcoder = createTranscoder(encodingKindUtf8);
    /// Null before the first pass.
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    xercesc::XMLPScanToken scanToken;
    /// Where the parser's latest step began.
    std::size_t lastOffset = 0;
    /// For the document and each open element, how many children of each local name it has had.
    std::vector<std::map<std::string, std::int64_t>> nameCounters{1};
    std::vector<OpenElement> openElements;
    XPath currentPath;
    std::string declaredEncoding;
    /// The document has more to scan.
    bool more = true;
    /// A pass was cut off by an error, after which the parser cannot go on.
    bool failed = false;
    /// For the document and each open element, the declarations made on its current child.
    std::vector<XmlResultSet::Namespaces> namespaceScopes{1};
};

}  // namespace ulvo::util::xml
