#pragma once

#include <stdexcept>
#include <string>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/Transcoding.h"

namespace ulvo::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws WrongEncodingException when the XML declaration names another encoding than the expected one. Letter case
/// and surrounding white space do not count.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
public:
    /// An empty `expectedEncoding` accepts any.
    XmlEncodingHandler(Transcoder transcoder, std::string expectedEncoding);

    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* actualEncoding) override;

    /// "UTF-8" unless an encoding was both expected and declared.
    const std::string& getDeclaredEncoding() const { return declaredEncoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    Transcoder transcoder_;
    std::string expectedEncoding_;
    std::string declaredEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
};

}  // namespace ulvo::util::xml
