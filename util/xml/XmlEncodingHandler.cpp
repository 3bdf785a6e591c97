/*
 * Compares the encoding named in the XML declaration with an expected one while the parser runs,
 * and remembers what it saw for the getters.
 */
#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include "util/StringUtils.h"

namespace ulvo::util::xml {

XmlEncodingHandler::XmlEncodingHandler(Transcoder transcoder, std::string expectedEncoding)
    : transcoder_(std::move(transcoder)), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*actualEncoding*/) {
    if (encoding == nullptr || *encoding == 0) return;
    // Set ahead of both exits below, so it also holds when any encoding is accepted or the
    // declared one is refused.
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) return;

    declaredEncoding_ = transcode(encoding, transcoder_, onerror::replace);
    if (compareIgnoreCase(trim(declaredEncoding_), trim(expectedEncoding_)) != 0) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + '"');
    }
}

}  // namespace ulvo::util::xml
