/*
 * Decodes, encodes and measures UTF-8 text of up to three bytes a character. Validation, counting
 * and decoding share one decoder, which moves the position by at least one byte even on failure,
 * so loops over it end. Stepping forwards and backwards goes by lead bytes and does not check the
 * continuation bytes.
 */
#include "util/Utf8.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace ulvo::util {
namespace {

constexpr std::size_t npos = std::string_view::npos;

constexpr unsigned char byteAt(std::string_view text, std::size_t position) {
    // Plain char may be signed, and a byte from 0x80 up would then compare as negative.
    return static_cast<unsigned char>(text[position]);
}

/// The length of the sequence that this byte announces; 1 for a byte that announces none.
constexpr std::size_t announcedLength(unsigned char lead) {
    // 0xF0 matches neither mask, so a four-byte lead counts as 1, like ASCII and stray
    // continuation bytes.
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 1;
}

constexpr char continuationByte(int bits) {
    return static_cast<char>(0x80 | (bits & 0x3F));
}

}  // namespace

std::optional<std::uint16_t> tryDecodeNextCharacter(std::size_t& position, std::string_view text) {
    const std::size_t start = position++;
    const unsigned char lead = byteAt(text, start);
    if (lead < 0x80) return lead;

    const std::size_t length = announcedLength(lead);
    // As `start` lies inside the text, the subtraction cannot wrap, and the loop below stays
    // within the text.
    if (length == 1 || length > text.size() - start) return std::nullopt;
    unsigned character = lead & (length == 2 ? 0x1Fu : 0x0Fu);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char byte = byteAt(text, start + i);
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        // E2 82 AC gives 0x2, then 0x82, then 0x20AC, the euro sign.
        character = (character << 6) | (byte & 0x3Fu);
    }
    position = start + length;
    return static_cast<std::uint16_t>(character);
}

std::uint16_t decodeNextCharacter(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        position = npos;
        return noCharacter;
    }
    return tryDecodeNextCharacter(position, text).value_or(noCharacter);
}

std::string encodeUtf8Character(std::uint16_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    if (character < 0x800) return {static_cast<char>(0xC0 | (character >> 6)), continuationByte(character)};
    return {static_cast<char>(0xE0 | (character >> 12)), continuationByte(character >> 6), continuationByte(character)};
}

void writeUtf8Character(std::ostream& out, std::uint16_t character) {
    for (const char byte : encodeUtf8Character(character)) out.put(byte);
}

bool isValidUtf8(std::string_view text) {
    std::size_t ignored = npos;
    return isValidUtf8(text, ignored);
}

bool isValidUtf8(std::string_view text, std::size_t& errorPosition) {
    for (std::size_t position = 0; position < text.size();) {
        // Noted before the attempt, because decoding moves `position` even when it fails.
        errorPosition = position;
        if (!tryDecodeNextCharacter(position, text)) return false;
    }
    errorPosition = npos;
    return true;
}

std::size_t characterCount(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t position = 0; position < text.size(); ++characters) {
        if (!tryDecodeNextCharacter(position, text)) return text.size();
    }
    return characters;
}

std::size_t nextCharacterPosition(std::size_t position, std::string_view text) {
    return position < text.size() ? position + announcedLength(byteAt(text, position)) : npos;
}

std::size_t previousCharacterPosition(std::size_t position, std::string_view text) {
    position = std::min(position, text.size());
    if (position == 0) return npos;
    if (byteAt(text, position - 1) >= 0x80) {
        for (const std::size_t length : {2u, 3u}) {
            // With bytes 61 C3 A9 and position 3, the byte two back announces two, so the answer
            // is 1. Where no lead fits, it goes back one byte.
            if (position >= length && announcedLength(byteAt(text, position - length)) == length) {
                return position - length;
            }
        }
    }
    return position - 1;
}

bool hasByteOrderMark(const char* text) {
    constexpr std::string_view marks[] = {
        "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v9", "+/v+", "+/v/", "\xDD\x73\x66\x73",
    };
    // No mark contains a zero byte, so a shorter text differs at its terminator and is not read
    // beyond it.
    return text && std::ranges::any_of(marks, [text](std::string_view mark) {
               return std::strncmp(text, mark.data(), mark.size()) == 0;
           });
}

}  // namespace ulvo::util
