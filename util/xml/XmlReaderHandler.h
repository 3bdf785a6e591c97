#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/MatchRecorder.h"
#include "util/xml/ParserContext.h"
#include "util/xml/Rewriter.h"

namespace ulvo::util::xml {

/// Ends a pass with the code `XmlResultSet::handlerFailure`.
class XmlReaderHandlerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Follows the parser through one pass of `parseXml`, and finds each element and attribute in the document's own
/// bytes. It relies on being driven one token at a time, with the `lastOffset` of the context at the token's start.
class XmlReaderHandler final : public xercesc::DefaultHandler {
public:
    /// With a null `output` nothing is rewritten. Throws `boost::bad_lexical_cast` for a path with a malformed index.
    XmlReaderHandler(std::string_view document, const XmlQuery& query, XPath stopPath, ParserContext& context,
                     const Transformations& transformations, std::string* output);

    /// The stop path is reached, or all queries are satisfied.
    bool isDone() const { return done_; }
    void finishOutput();
    std::vector<XmlResultSet::Column> takeColumns() { return recorder_.takeColumns(); }

    void startElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname) override;
    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
    void endPrefixMapping(const XMLCh* prefix) override;
    void fatalError(const xercesc::SAXParseException& error) override;

private:
    void recordAttributes(const xercesc::Attributes& attributes, std::string_view startTag);
    void record(std::string_view value, std::string_view element);
    /// Empty when `end` is not behind `begin`.
    std::string_view slice(std::size_t begin, std::size_t end) const;
    std::string toUtf8(const XMLCh* text) const;

    std::string_view document_;
    ParserContext& context_;
    MatchRecorder recorder_;
    XPath stopPath_;
    std::optional<Rewriter> rewriter_;
    bool done_ = false;
};

}  // namespace ulvo::util::xml
