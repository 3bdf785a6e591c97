#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

/// UTF-8 for the Basic Multilingual Plane: sequences of one to three bytes. The four bytes of a character beyond it
/// are four bytes that do not decode. Over-long forms and surrogate values are not rejected. Positions count bytes.
namespace ulvo::util {

/// Stands for a byte that does not decode, and for the end of the text.
inline constexpr std::uint16_t noCharacter = 0xFFFF;

/// Reads the character at `position`, which must lie inside the text, and moves behind it. A byte that does not
/// decode gives nothing and is stepped over.
std::optional<std::uint16_t> tryDecodeNextCharacter(std::size_t& position, std::string_view text);

/// The same with `noCharacter` for a byte that does not decode. At or beyond the end, `position` becomes npos.
std::uint16_t decodeNextCharacter(std::size_t& position, std::string_view text);

std::string encodeUtf8Character(std::uint16_t character);
void writeUtf8Character(std::ostream& out, std::uint16_t character);

bool isValidUtf8(std::string_view text);
/// `errorPosition` becomes the position of the first byte that does not decode, or npos.
bool isValidUtf8(std::string_view text, std::size_t& errorPosition);

/// The number of characters, or the number of bytes if the text is not valid.
std::size_t characterCount(std::string_view text);
inline std::size_t utf8Length(std::string_view text) {
    return characterCount(text);
}

/// Goes by the lead byte alone, so the result may lie beyond a text that is cut short. npos outside the text.
std::size_t nextCharacterPosition(std::size_t position, std::string_view text);
/// The start of the character that ends before `position`; npos means the end of the text. npos if there is none.
std::size_t previousCharacterPosition(std::size_t position, std::string_view text);

/// Knows the marks of UTF-8, UTF-16, UTF-1, UTF-7 and UTF-EBCDIC. False for a null pointer.
bool hasByteOrderMark(const char* text);

constexpr bool isAsciiDigit(std::uint16_t c) {
    return c >= '0' && c <= '9';
}
constexpr bool isAsciiLetter(std::uint16_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool isAsciiLetterOrDigit(std::uint16_t c) {
    return isAsciiDigit(c) || isAsciiLetter(c);
}

}  // namespace ulvo::util
