#include "util/xml/SafeReader.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_map>

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/framework/XMLValidator.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/validators/DTD/DTDAttDef.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>

namespace ulvo::util::xml {
namespace {

using namespace xercesc;

/// At each start tag the parser goes through the attributes declared for that element, and reports their defaults.
/// All that may cost a fixed allowance, and a multiple of the bytes read.
constexpr std::size_t declaredAttributeAllowance = std::size_t{64} * 1024;
constexpr std::size_t declaredAttributeFactor = 4;

/// A default counts as if it were written out. An attribute without one is only looked at.
std::size_t costPerStartTag(const DTDAttDef& attribute) {
    if (attribute.getValue() == nullptr) return 1;
    constexpr std::size_t markup = std::string_view(" =''").size();
    return XMLString::stringLen(attribute.getFullName()) + XMLString::stringLen(attribute.getValue()) + markup;
}

/// The parser leaves these bytes out of its offsets.
std::size_t byteOrderMarkSize(std::string_view document) {
    using namespace std::string_view_literals;
    for (const auto mark : {"\xEF\xBB\xBF"sv, "\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv}) {
        if (document.starts_with(mark)) return mark.size();
    }
    return 0;
}

/// UTF-16 and UTF-32 show a zero within the first four bytes. In any other encoding it is a forbidden character.
bool hasStrayZeroByte(std::string_view document) {
    const auto first = document.find('\0');
    return first != document.npos && first >= 4;
}

/// In other encodings of varying width the parser's offsets drift.
bool hasExactOffsets(const XMLCh* encoding) {
    return XMLString::startsWithI(encoding, u"UTF") || XMLString::startsWithI(encoding, u"UCS");
}

/// A reader shows its scanner to nobody but its validator, which keeps the getter protected.
struct ScannerAccess : XMLValidator {
    static XMLScanner* scannerOf(XMLValidator& validator) {
        XMLScanner* (XMLValidator::*getter)() = &ScannerAccess::getScanner;
        return (validator.*getter)();
    }
};

/// Holds on to every block until its own end.
class Arena final : public MemoryManager {
public:
    MemoryManager* getExceptionMemoryManager() override { return XMLPlatformUtils::fgMemoryManager; }
    void* allocate(XMLSize_t size) override { return blocks_.allocate(size); }
    void deallocate(void* /*block*/) override {}

private:
    std::pmr::monotonic_buffer_resource blocks_;
};

/// Where a reader keeps what a DTD declares. The scanner leaks the content model that a fatal error interrupts.
struct GrammarStore {
    Arena memory;
    XMLGrammarPoolImpl pool{&memory};
};

/// The store is a base so that it is built before the reader and outlives it.
class SafeReader final : private GrammarStore, public SAX2XMLReaderImpl {
public:
    explicit SafeReader(std::string_view document)
        : SAX2XMLReaderImpl(XMLPlatformUtils::fgMemoryManager, &pool),
          document_(document),
          markSize_(byteOrderMarkSize(document)) {
        setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        setFeature(XMLUni::fgSAX2CoreValidation, false);
        setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
        setFeature(XMLUni::fgXercesSchema, false);
        setFeature(XMLUni::fgXercesLoadSchema, false);
        setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        // Without some DTD handler the scanner does not report declarations to the reader.
        setDTDHandler(&dtdHandler_);
    }

    XMLFilePos getSrcOffset() const override {
        return std::min<XMLFilePos>(markSize_ + SAX2XMLReaderImpl::getSrcOffset(), document_.size());
    }

    void entityDecl(const DTDEntityDecl&, bool, bool) override {
        refuse(u"Die Deklaration von Entitaeten ist nicht erlaubt");
    }

    // Once an external DTD might declare entities, the scanner would drop references to unknown ones in silence.
    void doctypeDecl(const DTDElementDecl&, const XMLCh*, const XMLCh*, bool, bool) override {
        scanner_->setHasNoDTD(true);
    }
    void endIntSubset() override { scanner_->setHasNoDTD(true); }

    void attDef(const DTDElementDecl& element, const DTDAttDef& attribute, bool) override {
        declaredAttributeCosts_[&element] += costPerStartTag(attribute);
    }

    void startElement(const XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                      const RefVectorOf<XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override {
        if (depth_ >= maxElementDepth) refuse(u"Die Elemente sind zu tief verschachtelt");
        if (!isEmpty) ++depth_;
        chargeDeclaredAttributes(element);
        SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
    }

    void endElement(const XMLElementDecl& element, unsigned int uriId, bool isRoot, const XMLCh* prefix) override {
        --depth_;
        SAX2XMLReaderImpl::endElement(element, uriId, isRoot, prefix);
    }

    // Behind the root element the scanner takes a zero byte, or half a character, for the end of its input. It also
    // overlooks a zero byte in the XML declaration.
    void endDocument() override {
        const bool endedEarly =
            hasExactOffsets(scanner_->getReaderMgr()->getCurrentEncodingStr()) && getSrcOffset() < document_.size();
        if (endedEarly || hasStrayZeroByte(document_)) refuse(u"Das Dokument enthaelt ungueltige Zeichen");
        SAX2XMLReaderImpl::endDocument();
    }

private:
    void chargeDeclaredAttributes(const XMLElementDecl& element) {
        const auto declared = declaredAttributeCosts_.find(&element);
        if (declared == declaredAttributeCosts_.end()) return;
        spentOnDeclarations_ += declared->second;
        if (spentOnDeclarations_ > declaredAttributeAllowance + declaredAttributeFactor * getSrcOffset()) {
            refuse(u"Die Attribut-Deklarationen vergroessern das Dokument zu stark");
        }
    }

    [[noreturn]] void refuse(const XMLCh* message) {
        const SAXParseException error(message, *scanner_->getLocator());
        if (ErrorHandler* handler = getErrorHandler()) handler->fatalError(error);
        throw SAXParseException(error);
    }

    std::string_view document_;
    std::size_t markSize_;
    DefaultHandler dtdHandler_;
    XMLScanner* scanner_ = ScannerAccess::scannerOf(*getValidator());
    std::size_t depth_ = 0;
    std::unordered_map<const XMLElementDecl*, std::size_t> declaredAttributeCosts_;
    std::size_t spentOnDeclarations_ = 0;
};

}  // namespace

std::unique_ptr<xercesc::SAX2XMLReader> createSafeReader(std::string_view document) {
    return std::make_unique<SafeReader>(document);
}

MemorySource::MemorySource(std::string_view document, const char* systemId)
    : MemBufInputSource(reinterpret_cast<const XMLByte*>(document.data()), document.size(), systemId) {
    setCopyBufToStream(false);
}

}  // namespace ulvo::util::xml
