/*
 * Turns XML content into plain UTF-8 text. `decodeEntities` resolves the references in a run of
 * characters and copies CDATA sections unchanged; `readContent` walks mixed content, hands it the
 * runs between markup and notes whether there was an element, and the two public readers differ in
 * whether they accept one. The helpers consume a string view from the front, so each step starts
 * where the last one stopped. An invalid reference empties its whole run.
 */
#include "util/xml/Entities.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "util/Utf8.h"
#include "util/xml/XmlResultSet.h"

namespace ulvo::util::xml {
namespace {

constexpr std::uint32_t lastBmpCodePoint = 0xFFFF;
constexpr std::uint32_t lastCodePoint = 0x10FFFF;
constexpr std::uint32_t firstSurrogate = 0xD800;
constexpr std::uint32_t lastSurrogate = 0xDFFF;

constexpr std::string_view cdataStart = "<![CDATA[";
constexpr std::string_view cdataEnd = "]]>";

constexpr struct {
    std::string_view name;
    char character;
} predefinedEntities[] = {{"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'}};

std::string toUtf8(std::uint32_t codePoint) {
    if (codePoint <= lastBmpCodePoint) return encodeUtf8Character(static_cast<std::uint16_t>(codePoint));
    // U+1F600 becomes F0 9F 98 80; `encodeUtf8Character` stops at three bytes.
    const auto continuation = [codePoint](int shift) { return static_cast<char>(0x80 | (codePoint >> shift & 0x3F)); };
    return {static_cast<char>(0xF0 | codePoint >> 18), continuation(12), continuation(6), continuation(0)};
}

/// NUL and the halves of a surrogate pair are no characters a reference can stand for.
bool isCharacter(std::uint32_t codePoint) {
    return codePoint != 0 && (codePoint < firstSurrogate || codePoint > lastSurrogate) && codePoint <= lastCodePoint;
}

std::optional<std::string> resolveNumber(std::string_view digits) {
    const bool hexadecimal = digits.starts_with('x');
    if (hexadecimal) digits.remove_prefix(1);
    // Reached by "&#;" and "&#x;"; other bad numbers give nothing instead of an exception.
    if (digits.empty()) {
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
    std::uint32_t codePoint = 0;
    const char* const end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, codePoint, hexadecimal ? 16 : 10);
    // Digits must fill the whole reference: "65a" leaves `ptr` before the end, and a number beyond
    // 32 bits sets `ec`.
    if (parsed.ec != std::errc() || parsed.ptr != end || !isCharacter(codePoint)) return std::nullopt;
    return toUtf8(codePoint);
}

/// `reference` is what stands between '&' and ';'.
std::optional<std::string> resolve(std::string_view reference) {
    if (reference.starts_with('#')) return resolveNumber(reference.substr(1));
    // Letters match in either case, so "&AMP;" and "&Amp;" resolve as well.
    const auto sameLetter = [](char given, char lower) { return given == lower || given == lower - 'a' + 'A'; };
    for (const auto& entity : predefinedEntities) {
        if (std::ranges::equal(reference, entity.name, sameLetter)) return std::string(1, entity.character);
    }
    return std::nullopt;
}

/// Takes everything up to and including the next `terminator` off `rest`, and answers what stood before that.
std::string_view takeUntil(std::string_view& rest, std::string_view terminator) {
    const std::string_view taken = rest.substr(0, rest.find(terminator));
    // Without the terminator `taken` is all of `rest`, and the minimum keeps the removal from
    // passing its end.
    rest.remove_prefix(std::min(taken.size() + terminator.size(), rest.size()));
    return taken;
}

bool takePrefix(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

/// A '>' inside an attribute value does not end the tag.
void skipTag(std::string_view& rest) {
    while (!rest.empty()) {
        const std::string_view character = rest.substr(0, 1);
        rest.remove_prefix(1);
        if (character == ">") return;
        // The quote itself is the terminator, so an apostrophe within double quotes is passed
        // over.
        if (character == "\"" || character == "'") takeUntil(rest, character);
    }
}

/// Where the first CDATA section of `content` starts; a "<![CDATA[" inside a comment or a processing instruction opens
/// none.
std::size_t findCdata(std::string_view content) {
    for (auto at = content.find('<'); at != content.npos; at = content.find('<', at + 1)) {
        const std::string_view markup = content.substr(at);
        if (markup.starts_with(cdataStart)) return at;
        if (markup.starts_with("<!--")) at = content.find("-->", at + 4);
        if (markup.starts_with("<?")) at = content.find("?>", at + 2);
        // Ends here for an unclosed comment or instruction: npos + 1 would wrap to 0 and start the
        // search again.
        if (at == content.npos) break;
    }
    return content.npos;
}

/// Appends `text` with its references resolved; false when one of them is invalid.
bool appendResolved(std::string& output, std::string_view text) {
    for (auto start = text.find('&'); start != text.npos; start = text.find('&')) {
        const auto end = text.find(';', start);
        if (end == text.npos) return false;
        const auto resolved = resolve(text.substr(start + 1, end - start - 1));
        if (!resolved) return false;
        // The search goes on in the remaining text, not in the output, so "&amp;lt;" becomes
        // "&lt;" and is not resolved twice.
        output.append(text.substr(0, start)).append(*resolved);
        text.remove_prefix(end + 1);
    }
    output.append(text);
    return true;
}

struct Content {
    std::string text;
    bool hasElement = false;
};

Content readContent(std::string_view rest) {
    Content content;
    while (!rest.empty()) {
        const std::string_view characters = takeUntil(rest, "<");
        // The run contains no '<', so no CDATA section is found in it here; an invalid reference
        // drops just this run.
        content.text += decodeEntities(characters.data(), characters.size());
        // `takeUntil` has taken the '<' already, hence the prefixes without it.
        if (takePrefix(rest, "![CDATA[")) {
            content.text += takeUntil(rest, "]]>");
        } else if (takePrefix(rest, "!--")) {
            takeUntil(rest, "-->");
        } else if (takePrefix(rest, "?")) {
            takeUntil(rest, "?>");
        } else if (!rest.empty()) {
            // End tags count too, while a lone '<' at the very end does not.
            content.hasElement = true;
            skipTag(rest);
        }
    }
    return content;
}

}  // namespace

std::string decodeEntities(const char* data, std::size_t length) {
    std::string_view rest(data, length);
    std::string text;
    while (!rest.empty()) {
        const std::string_view beforeCdata = rest.substr(0, findCdata(rest));
        // Also discards what was collected before it, including earlier CDATA sections.
        if (!appendResolved(text, beforeCdata)) return {};
        rest.remove_prefix(beforeCdata.size());
        // What is left is either empty or starts with a CDATA section.
        if (takePrefix(rest, cdataStart)) text.append(takeUntil(rest, cdataEnd));
    }
    return text;
}

std::string textContent(std::string_view content) {
    return readContent(content).text;
}

std::optional<std::string> simpleContent(std::string_view content) {
    Content read = readContent(content);
    if (read.hasElement) return std::nullopt;
    // A member of a local is not moved by itself; without std::move the text would be copied.
    return std::move(read.text);
}

}  // namespace ulvo::util::xml
