/*
 * Appends XML to the caller's string piece by piece. A start or empty tag is left without its
 * closing bracket, with `state_` telling which kind it is, so that attributes can follow; the next
 * piece of content closes it through `closePendingTag`. `openElements_` holds the names still to
 * be ended, and its size sets the indentation. Bytes are not converted, so texts must already be
 * in the encoding that the declaration names.
 */
#include "util/xml/XmlStreamWriter.h"

#include <algorithm>
#include <utility>

#include "util/StringUtils.h"

namespace ulvo::util::xml {
namespace {

// The closing bracket is included because ]]> may not occur in character data. The double quote
// matters just in attributes, since `writeAttribute` delimits with it; apostrophes pass unchanged.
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

// The constructs that a refusal names.
constexpr std::string_view inText = "eines Textes";
constexpr std::string_view inAttribute = "eines Attributs";
constexpr std::string_view inCdata = "eines CDATA-Abschnitts";
constexpr std::string_view inComment = "eines Kommentars";
constexpr std::string_view inProcessingInstruction = "einer Verarbeitungsanweisung";
constexpr std::string_view inDtd = "einer DTD";

[[noreturn]] void refuse(std::string_view construct, std::string_view reason) {
    throw XmlStreamWriterException("Fehler beim schreiben " + std::string(construct) + ": " + std::string(reason));
}

/// Of the control characters a document can hold only tab, line feed and carriage return. They are the same bytes in
/// UTF-8 and in every single-byte code page, so the text is checked byte by byte.
void requireCharacters(std::string_view text, std::string_view construct) {
    const auto control = std::ranges::find_if(text, [](char c) {
        // Where char is signed, a byte such as 0xE4 would be -28, below 0x20, and be refused
        // without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
    });
    if (control == text.end()) return;
    refuse(construct,
           "Das Zeichen #" + std::to_string(static_cast<unsigned char>(*control)) + " ist in XML nicht erlaubt.");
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

// False makes the next tag declare the default namespace, provided one is set; true keeps the
// declaration out.
void XmlStreamWriter::setDefaultNamespaceWritten(bool written) {
    defaultNamespaceWritten_ = written;
}

void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& namespaceUri) {
    // Keyed by URI, so a second prefix for the same URI replaces the first. Nothing is written
    // here; `writeNamespace` does that.
    prefixes_[namespaceUri] = prefix;
}

std::string XmlStreamWriter::prefixFor(const std::string& namespaceUri) const {
    // The default namespace is tested first, so it gets no prefix even when one is registered for
    // it.
    if (namespaceUri == defaultNamespace_) return {};
    const auto found = prefixes_.find(namespaceUri);
    if (found == prefixes_.end() || found->second.empty()) throw XmlStreamWriterException("Namensraum nicht gefunden");
    return found->second;
}

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding_ + '"');
}

void XmlStreamWriter::writeEndDocument() {
    // Needed after an empty tag with no element open, where the loop does not run and the tag
    // would stay unfinished.
    closePendingTag();
    while (!openElements_.empty()) writeEndElement();
}

void XmlStreamWriter::writeStartElement(const std::string& name) {
    // Comes before the push, so the tag is indented by the number of its ancestors: none for the
    // root.
    openTag(name, OpenTag::start);
    openElements_.push_back(name);
}

void XmlStreamWriter::writeStartElement(const std::string& namespaceUri, const std::string& name) {
    writeStartElement(qualified(prefixFor(namespaceUri), name));
}

// The prefix must not be empty, as the colon is always added. The argument order differs from that
// of `writeEmptyElement`, where the URI comes second.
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
    // Popped before the line starts, so the end tag lines up with its start tag. The line break
    // comes after a child's end; an element with just text stays on one line.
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
    // Checked before the start tag, so that a refused text leaves no element behind.
    requireCharacters(text, inText);
    writeStartElement(name);
    writeCheckedCharacters(text);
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
    // Both checks come before the first byte, so a refused attribute leaves the tag as it was,
    // still open for others.
    requireOpenTag();
    requireCharacters(value, inAttribute);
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

// Writes the declaration alone; `prefixFor` goes by what `setDefaultNamespace` stored.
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
    // Runs while a start tag is still pending, so attributes can be added even after a refusal.
    requireCharacters({data, length}, inText);
    writeCheckedCharacters({data, length});
}

void XmlStreamWriter::writeCheckedCharacters(std::string_view text) {
    closePendingTag();
    writeEscaped(text, specialInText);
}

void XmlStreamWriter::writeCDATA(const std::string& text) {
    requireCharacters(text, inCdata);
    // The mark ]]> would end the section, so it is split over two: a]]>b becomes one section with
    // a]] and one with >b, which together read as the original text.
    writeRaw("<![CDATA[" + replaceAll(text, "]]>", "]]]]><![CDATA[>") + "]]>");
}

void XmlStreamWriter::writeComment(const std::string& text) {
    requireCharacters(text, inComment);
    // Nothing inside a comment can be escaped, so these texts are refused rather than replaced.
    if (text.find("--") != std::string::npos || text.ends_with('-')) {
        refuse(inComment, "Ein Kommentar darf weder \"--\" enthalten noch auf \"-\" enden.");
    }
    writeRaw("<!--" + text + "-->");
}

void XmlStreamWriter::writeDTD(const std::string& text) {
    requireCharacters(text, inDtd);
    writeRaw("<!DOCTYPE " + text + '>');
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closePendingTag();
    startLine();
    write("<?" + target + "?>");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
    requireCharacters(data, inProcessingInstruction);
    // The mark ?> would end the instruction early, so its bracket is replaced.
    writeProcessingInstruction(target + ' ' + replaceAll(data, "?>", "?&gt;"));
}

void XmlStreamWriter::writeRaw(const std::string& text) {
    writeRaw(text.data(), text.size());
}

// The text is neither checked nor escaped, so it must be well-formed in the place where it lands.
void XmlStreamWriter::writeRaw(const char* data, std::size_t length) {
    closePendingTag();
    write({data, length});
}

void XmlStreamWriter::openTag(const std::string& name, OpenTag kind) {
    closePendingTag();
    startLine();
    write('<' + name);
    // Set before the namespace is declared below, because `writeAttribute` requires an open tag.
    state_ = kind;
    lastWasElementEnd_ = kind == OpenTag::emptyElement;
    // The first tag uses up the flag even when no default namespace is set; one that is set later
    // gets declared after `setDefaultNamespaceWritten(false)`.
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
    // No line break precedes the first piece, since an XML declaration must stand at the very
    // start of a document.
    if (autoFormatting_ && anythingWritten_) output_->append("\r\n").append(openElements_.size(), '\t');
}

void XmlStreamWriter::write(std::string_view text) {
    if (text.empty()) return;
    output_->append(text);
    anythingWritten_ = true;
}

// The text a<b is written as a, then &lt;, then b. Ampersands are escaped as well, so the text
// must come in unescaped: &lt; would turn into &amp;lt;.
void XmlStreamWriter::writeEscaped(std::string_view text, std::string_view special) {
    for (auto at = text.find_first_of(special); at != text.npos; at = text.find_first_of(special)) {
        write(text.substr(0, at));
        write(entityFor(text[at]));
        text.remove_prefix(at + 1);
    }
    write(text);
}

}  // namespace ulvo::util::xml
