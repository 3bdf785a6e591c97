/*
 * Runs a reader over a document step by step and turns the outcome, matches or error, into an
 * `XmlResultSet`. Both `parseXml` overloads end in a `Pass`, which lends its handlers to the
 * reader, scans until the handler is done or the document ends, and collects the columns. Whatever
 * has to survive a stop lives in the `ParserContext`: a pass that finds a reader there skips the
 * prolog and takes the next step. Exceptions of the parser and the handlers become error codes in
 * `run`, except for a lack of memory.
 */
#include "util/xml/ParseXml.h"

#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/xml/SafeReader.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlReaderHandler.h"

namespace ulvo::util::xml {
namespace {

/// One pass. Its handlers are installed for as long as it lives; the reader in the context may live longer.
class Pass {
public:
    // `freshReader_` is settled before the body creates a reader, because it later tells `scan`
    // whether the prolog is still to be read. The expected encoding is held by reference and must
    // outlive the pass.
    Pass(std::string_view document, ParserContext& context, XmlReaderHandler& handler,
         const std::string& expectedEncoding)
        : document_(document),
          context_(context),
          handler_(handler),
          expectedEncoding_(expectedEncoding),
          encodingHandler_(context.transcoder, expectedEncoding),
          freshReader_(!context.reader) {
        if (freshReader_) {
            context_.reader = createSafeReader(document);
            // The handler walks the raw start tag in step with the attributes, so none may be left out.
            context_.reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
        }
        context_.reader->installAdvDocHandler(&encodingHandler_);
        context_.reader->setContentHandler(&handler_);
        context_.reader->setErrorHandler(&handler_);
    }

    // Without this, a reader kept in the context would call handlers that are gone. `parseXml`
    // holds the pass as a temporary, so this runs while the handler and the context still exist.
    ~Pass() {
        context_.reader->setErrorHandler(nullptr);
        context_.reader->setContentHandler(nullptr);
        context_.reader->removeAdvDocHandler(&encodingHandler_);
    }

    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    XmlResultSet run() {
        try {
            scan();
            // Reached only after a scan without an error; a pass that fails leaves its output
            // unfinished.
            handler_.finishOutput();
            return {handler_.takeColumns(), context_.declaredEncoding, encodingHandler_.isEncodingDeclared()};
        } catch (const xercesc::OutOfMemoryException&) {
            // A lack of memory says nothing about the document, so it leaves as an exception and
            // not as a result code.
            throw std::bad_alloc();
        } catch (const xercesc::XMLException& error) {
            return failure(XmlResultSet::parserFailure,
                           "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(error.getCode()) +
                               " Nachricht: " + quoted(error.getMessage()));
        } catch (const xercesc::SAXParseException& error) {
            return malformed(error);
        } catch (const WrongEncodingException& error) {
            return failure(XmlResultSet::encodingError, error.what());
        } catch (const XmlReaderHandlerException& error) {
            return failure(XmlResultSet::handlerFailure, error.what());
        }
    }

private:
    void scan() {
        // The flag is set before the work and cleared only at the normal end, so an exception from
        // any step leaves it set without a catch here. The next pass with this context then ends
        // at this check, and its result is a `handlerFailure`.
        if (std::exchange(context_.failed, true)) {
            throw XmlReaderHandlerException("Das Einlesen kann nach einem Fehler nicht fortgesetzt werden");
        }
        if (freshReader_) scanProlog();
        while (context_.more && !handler_.isDone()) {
            // `parseNext` moves the offset on, so the start of the step has to be noted before the
            // call.
            context_.lastOffset = context_.reader->getSrcOffset();
            context_.more = context_.reader->parseNext(context_.scanToken);
        }
        context_.failed = false;
    }

    void scanProlog() {
        // The source may go when this method ends: the reader goes on with the bytes of the
        // document itself, not with a copy.
        MemorySource source(document_, "XML Document");
        if (!expectedEncoding_.empty()) source.setEncoding(toXMLCh(expectedEncoding_, context_.transcoder).get());
        context_.more = context_.reader->parseFirst(source, context_.scanToken);
        // Kept in the context because the encoding handler ends with this pass, and a later pass
        // does not read the prolog again.
        context_.declaredEncoding = encodingHandler_.getDeclaredEncoding();
    }

    XmlResultSet malformed(const xercesc::SAXParseException& error) {
        const std::string message =
            "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(error.getLineNumber()) + " Spalte " +
            std::to_string(error.getColumnNumber()) + ". Nachricht: " + quoted(error.getMessage());
        // Matches recorded before the fault are not lost: if two were found before a broken tag,
        // the result carries both along with `malformedXml`. Without any, it is a plain failure.
        auto columns = handler_.takeColumns();
        if (columns.empty()) return failure(XmlResultSet::malformedXml, message);
        return {XmlResultSet::malformedXml, message, std::move(columns), context_.declaredEncoding,
                encodingHandler_.isEncodingDeclared()};
    }

    XmlResultSet failure(int code, const std::string& message) const {
        return {code, message, encodingHandler_.isEncodingDeclared()};
    }

    std::string quoted(const XMLCh* text) const {
        // `replace` keeps the readable part of a message. With `raise`, an exception could leave
        // the catch block that is building the result.
        return '"' + transcode(text, context_.transcoder, onerror::replace) + '"';
    }

    std::string_view document_;
    ParserContext& context_;
    XmlReaderHandler& handler_;
    const std::string& expectedEncoding_;
    XmlEncodingHandler encodingHandler_;
    bool freshReader_;
};

}  // namespace

XmlResultSet& parseXml(XmlResultSet& result, const char* data, std::size_t length, const XmlQuery& query,
                       const std::string& stopXPath, ParserContext* context, const std::string& expectedEncoding) {
    return parseXml(result, data, length, query, Transformations(), nullptr, stopXPath, context, expectedEncoding);
}

XmlResultSet& parseXml(XmlResultSet& result, const char* data, std::size_t length, const XmlQuery& query,
                       const Transformations& transformations, std::string* output, const std::string& stopXPath,
                       ParserContext* context, const std::string& expectedEncoding) {
    // Declared ahead of the handler and the pass, so that a context made here outlives both. It
    // ends with the call, and such a pass cannot be continued.
    std::optional<ParserContext> temporaryContext;
    if (context == nullptr) context = &temporaryContext.emplace();

    const std::string_view document(data, length);
    XmlReaderHandler handler(document, query, XPath(stopXPath), *context, transformations, output);
    // Assigned only when the pass is over. If a path or the pass throws, `result` keeps its former
    // content.
    result = Pass(document, *context, handler, expectedEncoding).run();
    return result;
}

}  // namespace ulvo::util::xml
