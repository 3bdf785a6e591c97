#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ulvo::util::xml {

/// Misuse of an XmlStreamWriter, or a text that would make the document not well-formed. What was written before it
/// stays in the output.
class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends an XML document piece by piece to a text of the caller's.
///
/// A start tag stays open, and takes attributes, until the next content or tag is written. Destroying the writer
/// closes nothing: end with `writeEndDocument`. Names and raw text are written unchecked; every other text is refused,
/// before anything of it is written, when it holds a control character other than tab, line feed and carriage return.
/// The forms that take a namespace URI and no prefix look the prefix up with `prefixFor`; those that take both ignore
/// the URI.
class XmlStreamWriter {
public:
    /// `output` must outlive the writer. `encoding` is only named in the XML declaration: nothing is converted.
    /// With `autoFormatting` tags start on a new line (CR LF), indented by one tab per open element.
    XmlStreamWriter(std::string* output, const std::string& encoding, bool autoFormatting);

    /// Declared by the first tag of the output; a later one never declares it.
    void setDefaultNamespace(const std::string& uri);
    void setDefaultNamespaceWritten(bool written);
    void setPrefix(const std::string& prefix, const std::string& namespaceUri);
    /// Empty for the default namespace. Throws for any other URI that has no prefix.
    std::string prefixFor(const std::string& namespaceUri) const;

    void writeStartDocument(const std::string& version = "1.0");
    /// Ends every open element.
    void writeEndDocument();

    void writeStartElement(const std::string& name);
    void writeStartElement(const std::string& namespaceUri, const std::string& name);
    void writeStartElement(const std::string& prefix, const std::string& name, const std::string& namespaceUri);
    /// Throws when no element is open.
    void writeEndElement();

    void writeEmptyElement(const std::string& name);
    void writeEmptyElement(const std::string& namespaceUri, const std::string& name);
    void writeEmptyElement(const std::string& prefix, const std::string& namespaceUri, const std::string& name);

    /// An empty text gives an empty-element tag.
    void writeTextElement(const std::string& name, const std::string& text);
    void writeTextElement(const std::string& namespaceUri, const std::string& name, const std::string& text);
    void writeTextElementIfNotEmpty(const std::string& name, const std::string& text);
    void writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& name, const std::string& text);

    /// Attributes and namespace declarations throw when no start tag is open.
    void writeAttribute(const std::string& name, const std::string& value);
    void writeAttribute(const std::string& namespaceUri, const std::string& name, const std::string& value);
    void writeAttribute(const std::string& prefix, const std::string& namespaceUri, const std::string& name,
                        const std::string& value);
    void writeDefaultNamespace(const std::string& uri);
    /// Only writes the declaration; `setPrefix` makes the prefix known to the writer.
    void writeNamespace(const std::string& prefix, const std::string& uri);

    void writeCharacters(const std::string& text);
    void writeCharacters(const char* data, std::size_t length);
    /// A "]]>" in the text is spread over two sections.
    void writeCDATA(const std::string& text);
    /// Throws for a text that holds "--" or ends with '-'.
    void writeComment(const std::string& text);
    void writeDTD(const std::string& text);
    void writeProcessingInstruction(const std::string& target);
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    /// Writes the text unescaped.
    void writeRaw(const std::string& text);
    void writeRaw(const char* data, std::size_t length);

private:
    enum class OpenTag { none, emptyElement, start };

    void openTag(const std::string& name, OpenTag kind);
    void closePendingTag();
    void requireOpenTag() const;
    void startLine();
    void write(std::string_view text);
    /// `writeCharacters` for a text whose characters are known to be allowed.
    void writeCheckedCharacters(std::string_view text);
    void writeEscaped(std::string_view text, std::string_view special);

    std::string encoding_;
    std::string* output_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string> prefixes_;  ///< By namespace URI.
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    OpenTag state_ = OpenTag::none;
    bool autoFormatting_;
    bool anythingWritten_ = false;
    bool lastWasElementEnd_ = false;
};

}  // namespace ulvo::util::xml
