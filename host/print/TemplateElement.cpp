/*
 * Parses a print template into a tree of elements, and gives the readers of the tree checked
 * access to attributes and children. `TreeBuilder` takes the events of a SAX parser and keeps the
 * open elements on a stack; a closed element moves into its parent, and the last one becomes the
 * root. Each element remembers its line, so a fault found long after parsing can still name it.
 * All refusals end in `faultAt` and are thrown as `PrintError`.
 */
#include "host/print/TemplateElement.h"

#include <algorithm>
#include <cmath>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "host/print/PrintError.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"
#include "util/xml/SafeReader.h"
#include "util/xml/Transcoding.h"

namespace ulvo::host {
namespace {

namespace xml = util::xml;

PrintError faultAt(std::uint64_t line, const std::string& reason) {
    return PrintError("Die Druckvorlage ist fehlerhaft, Zeile " + std::to_string(line) + ": " + reason);
}

// Serves one document, since `read` moves the finished root out.
class TreeBuilder final : public xercesc::DefaultHandler {
public:
    TemplateElement read(std::string_view document) {
        const auto reader = xml::createSafeReader(document);
        reader->setContentHandler(this);
        reader->setErrorHandler(this);
        try {
            reader->parse(xml::MemorySource(document, "Druckvorlage"));
        } catch (const xercesc::SAXParseException& e) {
            throw notWellFormed(e.getLineNumber(), e.getMessage());
        } catch (const xercesc::XMLException& e) {
            throw notWellFormed(1, e.getMessage());
        }
        return std::move(root_);
    }

private:
    // The parser calls this before the first element. The locator is its own and may be used only
    // during the parse.
    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    // Names are taken without their namespace prefix. The parser reports the line where the start
    // tag ends, which matters for a tag spread over several lines.
    void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/,
                      const xercesc::Attributes& attributes) override {
        TemplateElement element{.name = utf8(localName), .line = locator_->getLineNumber()};
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            element.attributes.emplace(utf8(attributes.getLocalName(i)), utf8(attributes.getValue(i)));
        }
        open_.push_back(std::move(element));
    }

    // The parser may deliver one text in several parts, so they are appended. There is always an
    // open element, as XML allows no text outside the root.
    void characters(const XMLCh* text, XMLSize_t length) override { open_.back().text += utf8(text, length); }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qName*/) override {
        // Moved out before `pop_back` destroys it; after that the top of the stack is the parent.
        // Closing in this order keeps the children in the order of the text. Trimming waits until
        // here because only now is the text complete.
        TemplateElement element = std::move(open_.back());
        open_.pop_back();
        util::trimInPlace(element.text);
        (open_.empty() ? root_ : open_.back().children.emplace_back()) = std::move(element);
    }

    PrintError notWellFormed(std::uint64_t line, const XMLCh* message) const {
        return faultAt(line, "kein wohlgeformtes XML: " + utf8(message));
    }

    std::string utf8(const XMLCh* text, std::size_t length = std::string::npos) const {
        return xml::transcode(text, length, transcoder_, xml::onerror::replace);
    }

    xml::Transcoder transcoder_ = xml::createTranscoder(xml::encodingKindUtf8);
    const xercesc::Locator* locator_ = nullptr;
    std::vector<TemplateElement> open_;
    TemplateElement root_;
};

}  // namespace

TemplateElement TemplateElement::parse(std::string_view xml) {
    // The plug-in passes on a setting that names no file as if it were the template.
    if (!util::contains(xml, "<")) {
        throw PrintError("Die Druckvorlage ist weder ein XML-Text noch der Pfad einer lesbaren XML-Datei");
    }
    return TreeBuilder().read(xml);
}

// The pointer leads into `attributes`, so it is good only while the element lives and its
// attributes stay unchanged.
const std::string* TemplateElement::find(const std::string& attribute) const {
    const auto entry = attributes.find(attribute);
    return entry == attributes.end() ? nullptr : &entry->second;
}

const std::string& TemplateElement::required(const std::string& attribute) const {
    const std::string* value = find(attribute);
    if (value == nullptr) refuse("das Attribut " + attribute + " fehlt");
    return *value;
}

// The fallback is for an absent attribute only; a value that is present but wrong is refused.
// Without a fallback, `required` refuses the absence. Both ends of the range are allowed.
double TemplateElement::number(const std::string& attribute, Range range, std::optional<double> fallback) const {
    if (fallback && find(attribute) == nullptr) return *fallback;
    const double value = util::toDouble(required(attribute), NAN);
    // NaN marks a text that is no number. It needs its own test, since every comparison with it is
    // false and it would pass both limits.
    if (std::isnan(value) || value < range.least || value > range.most) refuseValue(attribute);
    return value;
}

// Gives all children in the order of the text, after refusing any whose name is not listed. How
// many there are and in what order is left to the caller.
const std::vector<TemplateElement>& TemplateElement::childrenNamed(
    std::initializer_list<std::string_view> names) const {
    for (const TemplateElement& child : children) {
        if (std::ranges::find(names, child.name) == names.end()) child.refuseAsUnknown();
    }
    return children;
}

void TemplateElement::refuse(const std::string& reason) const {
    throw faultAt(line, "<" + name + ">: " + reason);
}

void TemplateElement::refuseAsUnknown() const {
    refuse("das Element ist an dieser Stelle unbekannt");
}

// Meant for an attribute that is present, as its text is quoted; if it were absent, `required`
// would report that instead.
void TemplateElement::refuseValue(const std::string& attribute) const {
    refuse("\"" + required(attribute) + "\" ist kein gueltiger Wert fuer " + attribute);
}

}  // namespace ulvo::host
