/*
 * Gives the Xerces document callbacks empty bodies, so that a subclass overrides just the events
 * it wants.
 */
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace ulvo::util::xml {

/// An advanced document handler that ignores every event.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
    void docComment(const XMLCh*) override {}
    void docPI(const XMLCh*, const XMLCh*) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, unsigned int, bool, const XMLCh*) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    // The last two flags tell whether the element is empty and whether it is the root. When the
    // first is true, Xerces sends no `endElement` for it, so an override that pairs the two must
    // finish the element here.
    void startElement(const xercesc::XMLElementDecl&, unsigned int, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

}  // namespace ulvo::util::xml
