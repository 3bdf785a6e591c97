/*
 * Converts between UTF-8 and 16-bit code points. Counting and cutting both walk the text with
 * `utf8Dekodiere`, which moves the position only past a valid sequence; cutting encodes the chosen
 * code points again.
 */
#include "rules/core/support/Utf8.h"

#include <ostream>

namespace olvernrules_48_0 {
namespace {

constexpr unsigned BITS_JE_FOLGEBYTE = 6;
constexpr unsigned FOLGEBYTE_NUTZBITS = 0x3F;

char folgebyte(unsigned bits) {
    return static_cast<char>(0x80 | (bits & FOLGEBYTE_NUTZBITS));
}

}  // namespace

std::uint16_t utf8Dekodiere(std::size_t& pos, std::string_view text) {
    if (pos >= text.size()) {
        pos = std::string_view::npos;
        return UTF8_UNGUELTIG;
    }
    unsigned wert = static_cast<unsigned char>(text[pos]);
    std::size_t laenge = 1;
    // The top bits of the first byte give the length: 110 means two bytes, 1110 three. What else
    // lies from 0x80 on, a stray continuation byte or the start of a longer sequence, is invalid.
    if ((wert & 0xE0) == 0xC0) {
        laenge = 2;
        wert &= 0x1F;
    } else if ((wert & 0xF0) == 0xE0) {
        laenge = 3;
        wert &= 0x0F;
    } else if (wert >= 0x80) {
        return UTF8_UNGUELTIG;
    }
    if (text.size() - pos < laenge) return UTF8_UNGUELTIG;

    for (std::size_t i = 1; i < laenge; ++i) {
        const unsigned byte = static_cast<unsigned char>(text[pos + i]);
        if ((byte & 0xC0) != 0x80) return UTF8_UNGUELTIG;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        wert = (wert << BITS_JE_FOLGEBYTE) | (byte & FOLGEBYTE_NUTZBITS);
    }
    // Moved only now, so that the failing returns above leave `pos` untouched.
    pos += laenge;
    return static_cast<std::uint16_t>(wert);
}

std::size_t utf8Length(std::string_view text) {
    std::size_t anzahl = 0;
    for (std::size_t pos = 0; pos < text.size(); ++anzahl) {
        if (utf8Dekodiere(pos, text) == UTF8_UNGUELTIG) return text.size();
    }
    return anzahl;
}

std::string utf8Teilstring(std::string_view text, std::size_t start, std::size_t anzahl) {
    std::string teil;
    for (std::size_t pos = 0, index = 0; pos < text.size() && anzahl > 0; ++index) {
        const std::size_t vorher = pos;
        const std::uint16_t zeichen = utf8Dekodiere(pos, text);
        // The unmoved position, not the value, marks an invalid sequence, as a properly encoded
        // U+FFFF decodes to the same value as the error.
        if (pos == vorher) break;
        if (index >= start) {
            utf8Kodiere(teil, zeichen);
            --anzahl;
        }
    }
    return teil;
}

void utf8Kodiere(std::string& out, std::uint16_t zeichen) {
    if (zeichen < 0x80) {
        out += static_cast<char>(zeichen);
        return;
    }
    if (zeichen < 0x800) {
        out += static_cast<char>(0xC0 | (zeichen >> BITS_JE_FOLGEBYTE));
    } else {
        // The reverse of decoding: 0x20AC is split into 2, 0x02 and 0x2C and written as E2 82 AC.
        out += static_cast<char>(0xE0 | (zeichen >> (2 * BITS_JE_FOLGEBYTE)));
        out += folgebyte(zeichen >> BITS_JE_FOLGEBYTE);
    }
    out += folgebyte(zeichen);
}

void utf8Kodiere(std::ostream& out, std::uint16_t zeichen) {
    std::string bytes;
    utf8Kodiere(bytes, zeichen);
    out << bytes;
}

}  // namespace olvernrules_48_0
