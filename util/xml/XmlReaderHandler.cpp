/*
 * Turns the parser's events into spans of the document's own bytes for the recorder, and keeps the
 * rewriter informed when there is an output. The shared context holds stacks for the path, name
 * counters, open elements and namespace scopes; `startElement` pushes onto them and `endElement`
 * pops, so they stay aligned with the nesting. The counter and scope stacks must hold one entry
 * before the first element, since both are read through back().
 */
#include "util/xml/XmlReaderHandler.h"

#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

namespace ulvo::util::xml {
namespace {

/// Takes the next attribute off the rest of a well-formed start tag, where a quote can only open a value. An attribute
/// that only a DTD supplies comes last and has no bytes: it gets an empty value.
std::string_view takeAttributeValue(std::string_view& tag) {
    const auto open = tag.find_first_of("\"'");
    // Only the quote that opened the value closes it, so "it's" stays whole.
    const auto close = open == tag.npos ? open : tag.find(tag[open], open + 1);
    if (close == tag.npos) return tag = tag.substr(tag.size());
    const std::string_view value = tag.substr(open + 1, close - open - 1);
    tag.remove_prefix(close + 1);
    return value;
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(std::string_view document, const XmlQuery& query, XPath stopPath,
                                   ParserContext& context, const Transformations& transformations, std::string* output)
    : document_(document), context_(context), recorder_(query), stopPath_(std::move(stopPath)) {
    if (output != nullptr) rewriter_.emplace(document, transformations, *output);
}

void XmlReaderHandler::finishOutput() {
    if (rewriter_) rewriter_->finish();
}

void XmlReaderHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localname, const XMLCh* /*qname*/,
                                    const xercesc::Attributes& attributes) {
    const std::string name = toUtf8(localname);
    const std::size_t startTagEnd = context_.reader->getSrcOffset();
    // Here back() still counts the parent's children; the element's own counters follow below. A
    // second b under a becomes b[2].
    context_.currentPath.append(name, ++context_.nameCounters.back()[name], XPathStepKind::element);
    context_.nameCounters.emplace_back();
    context_.openElements.push_back({startTagEnd, context_.lastOffset});

    // Tested before the attributes are recorded, so those of the stop element are left out.
    if (!stopPath_.isEmpty() && stopPath_.matches(context_.currentPath)) done_ = true;
    recordAttributes(attributes, slice(context_.lastOffset, startTagEnd));
    // The element's own declarations arrived before this event and lie in back() up to here, where
    // its attributes need them. From now on back() serves the children.
    context_.namespaceScopes.emplace_back();
    if (rewriter_) rewriter_->startElement(context_.currentPath, startTagEnd);
}

void XmlReaderHandler::endElement(const XMLCh* /*uri*/, const XMLCh* /*localname*/, const XMLCh* qname) {
    if (context_.openElements.empty()) return;
    const ParserContext::OpenElement element = context_.openElements.back();
    context_.namespaceScopes.pop_back();
    // For an element a that holds hi and starts at offset 0, the start tag ends at 3 and the end
    // tag runs from 5 to 9: the value is 3 to 5, the element 0 to 9. When one tag both opens and
    // closes, lastOffset lies before startTagEnd and the value is empty.
    record(slice(element.startTagEnd, context_.lastOffset), slice(element.stepStart, context_.reader->getSrcOffset()));
    if (rewriter_) rewriter_->endElement(toUtf8(qname), context_.lastOffset);

    context_.openElements.pop_back();
    context_.currentPath.removeLast();
    context_.nameCounters.pop_back();
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
    context_.namespaceScopes.back()[toUtf8(prefix)] = toUtf8(uri);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* prefix) {
    // Comes after `endElement` has dropped the children's scope, so back() is the one that
    // `startPrefixMapping` filled. Erasing keeps the declaration from the next sibling.
    context_.namespaceScopes.back().erase(toUtf8(prefix));
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& error) {
    throw error;
}

void XmlReaderHandler::recordAttributes(const xercesc::Attributes& attributes, std::string_view startTag) {
    for (XMLSize_t i = 0; i < attributes.getLength() && !done_; ++i) {
        // Taken before the skip below, because a skipped declaration has a quoted value in the tag
        // too; otherwise later attributes would get the value of an earlier one.
        const std::string_view value = takeAttributeValue(startTag);
        // By its local name, xmlns:id would pass for the attribute id.
        if (xercesc::XMLString::startsWith(attributes.getQName(i), u"xmlns:")) continue;
        context_.currentPath.append(toUtf8(attributes.getLocalName(i)), XPathStep::noIndex, XPathStepKind::attribute);
        record(value, slice(0, 0));
        context_.currentPath.removeLast();
    }
}

void XmlReaderHandler::record(std::string_view value, std::string_view element) {
    done_ |= recorder_.record({.path = context_.currentPath,
                               .namespaces = context_.namespaceScopes.back(),
                               .value = {value.data(), value.size()},
                               .element = {element.data(), element.size()}});
}

std::string_view XmlReaderHandler::slice(std::size_t begin, std::size_t end) const {
    return document_.substr(begin, end > begin ? end - begin : 0);
}

std::string XmlReaderHandler::toUtf8(const XMLCh* text) const {
    return transcode(text, context_.transcoder, onerror::replace);
}

}  // namespace ulvo::util::xml
