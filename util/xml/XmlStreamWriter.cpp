#include "util/xml/XmlStreamWriter.h"

#include <utility>

#include "util/StringUtils.h"

namespace ulvo::util::xml {
namespace {

constexpr std::string_view specialInText = "&<>";
constexpr std::string_view specialInAttribute = "&<>\"";

std::string_view entityFor(char special) {
    switch (special) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        default:
            return "&quot;";
    }
}

std::string qualified(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + ':' + name;
}

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string* output, const std::string& encoding, bool autoFormatting)
    : encoding_(encoding), output_(output), autoFormatting_(autoFormatting) {}

void XmlStreamWriter::setDefaultNamespace(const std::string& uri) {
    defaultNamespace_ = uri;
}

void XmlStreamWriter::setDefaultNamespaceWritten(bool written) {
    defaultNamespaceWritten_ = written;
}

void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& namespaceUri) {
    prefixes_[namespaceUri] = prefix;
}

std::string XmlStreamWriter::prefixFor(const std::string& namespaceUri) const {
    if (namespaceUri == defaultNamespace_) return {};
    const auto found = prefixes_.find(namespaceUri);
    if (found == prefixes_.end() || found->second.empty()) throw XmlStreamWriterException("Namensraum nicht gefunden");
    return found->second;
}

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding_ + '"');
}

void XmlStreamWriter::writeEndDocument() {
    closePendingTag();
    while (!openElements_.empty()) writeEndElement();
}

void XmlStreamWriter::writeStartElement(const std::string& name) {
    openTag(name, OpenTag::start);
    openElements_.push_back(name);
}

void XmlStreamWriter::writeStartElement(const std::string& namespaceUri, const std::string& name) {
    writeStartElement(qualified(prefixFor(namespaceUri), name));
}

void XmlStreamWriter::writeStartElement(const std::string& prefix, const std::string& name,
                                        const std::string& /*namespaceUri*/) {
    writeStartElement(prefix + ':' + name);
}

void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(openElements_.back());
    openElements_.pop_back();
    if (lastWasElementEnd_) startLine();
    write("</" + name + '>');
    lastWasElementEnd_ = true;
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    openTag(name, OpenTag::emptyElement);
}

void XmlStreamWriter::writeEmptyElement(const std::string& namespaceUri, const std::string& name) {
    closePendingTag();
    writeEmptyElement(prefixFor(namespaceUri), namespaceUri, name);
}

void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string& /*namespaceUri*/,
                                        const std::string& name) {
    writeEmptyElement(qualified(prefix, name));
}

void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    if (text.empty()) return writeEmptyElement(name);
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElement(const std::string& namespaceUri, const std::string& name,
                                       const std::string& text) {
    if (text.empty()) return writeEmptyElement(namespaceUri, name);
    writeTextElement(qualified(prefixFor(namespaceUri), name), text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& name, const std::string& text) {
    if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& name,
                                                 const std::string& text) {
    if (!text.empty()) writeTextElement(namespaceUri, name, text);
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    requireOpenTag();
    write(' ' + name + "=\"");
    writeEscaped(value, specialInAttribute);
    write("\"");
}

void XmlStreamWriter::writeAttribute(const std::string& namespaceUri, const std::string& name,
                                     const std::string& value) {
    requireOpenTag();
    writeAttribute(qualified(prefixFor(namespaceUri), name), value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string& /*namespaceUri*/,
                                     const std::string& name, const std::string& value) {
    writeAttribute(prefix + ':' + name, value);
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& uri) {
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& uri) {
    writeAttribute("xmlns:" + prefix, uri);
}

void XmlStreamWriter::writeCharacters(const std::string& text) {
    writeCharacters(text.data(), text.size());
}

void XmlStreamWriter::writeCharacters(const char* data, std::size_t length) {
    closePendingTag();
    writeEscaped({data, length}, specialInText);
}

void XmlStreamWriter::writeCDATA(const std::string& text) {
    writeRaw("<![CDATA[" + replaceAll(text, "]]>", "]]]]><![CDATA[>") + "]]>");
}

void XmlStreamWriter::writeComment(const std::string& text) {
    writeRaw("<!--" + replaceAll(text, "-->", "--&gt;") + "-->");
}

void XmlStreamWriter::writeDTD(const std::string& text) {
    writeRaw("<!DOCTYPE " + text + '>');
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closePendingTag();
    startLine();
    write("<?" + target + "?>");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
    writeProcessingInstruction(target + ' ' + replaceAll(data, "?>", "?&gt;"));
}

void XmlStreamWriter::writeRaw(const std::string& text) {
    writeRaw(text.data(), text.size());
}

void XmlStreamWriter::writeRaw(const char* data, std::size_t length) {
    closePendingTag();
    write({data, length});
}

void XmlStreamWriter::openTag(const std::string& name, OpenTag kind) {
    closePendingTag();
    startLine();
    write('<' + name);
    state_ = kind;
    lastWasElementEnd_ = kind == OpenTag::emptyElement;
    if (!std::exchange(defaultNamespaceWritten_, true) && !defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
}

void XmlStreamWriter::closePendingTag() {
    if (state_ != OpenTag::none) write(state_ == OpenTag::start ? ">" : "/>");
    state_ = OpenTag::none;
}

void XmlStreamWriter::requireOpenTag() const {
    if (state_ == OpenTag::none) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
}

void XmlStreamWriter::startLine() {
    if (autoFormatting_ && anythingWritten_) output_->append("\r\n").append(openElements_.size(), '\t');
}

void XmlStreamWriter::write(std::string_view text) {
    if (text.empty()) return;
    output_->append(text);
    anythingWritten_ = true;
}

void XmlStreamWriter::writeEscaped(std::string_view text, std::string_view special) {
    for (auto at = text.find_first_of(special); at != text.npos; at = text.find_first_of(special)) {
        write(text.substr(0, at));
        write(entityFor(text[at]));
        text.remove_prefix(at + 1);
    }
    write(text);
}

}  // namespace ulvo::util::xml
