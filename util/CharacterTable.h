#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/Utf8.h"

/// The 481 Latin characters that the platform permits, and the case mapping that goes with them.
namespace ulvo::util {

namespace characterclass {
inline constexpr std::int32_t control = 0;
inline constexpr std::int32_t number = 2;
inline constexpr std::int32_t punctuation = 4;
inline constexpr std::int32_t letter = 5;
inline constexpr std::int32_t symbol = 8;
inline constexpr std::int32_t separator = 14;
inline constexpr std::int32_t none = 20;
}  // namespace characterclass

namespace charactersubclass {
inline constexpr std::int32_t other = 0;
inline constexpr std::int32_t control = 1;
inline constexpr std::int32_t digit = 3;
inline constexpr std::int32_t upperCase = 6;
inline constexpr std::int32_t lowerCase = 7;
inline constexpr std::int32_t modifier = 9;
inline constexpr std::int32_t math = 10;
inline constexpr std::int32_t initialQuote = 11;
inline constexpr std::int32_t finalQuote = 12;
inline constexpr std::int32_t currency = 13;
inline constexpr std::int32_t space = 15;
inline constexpr std::int32_t open = 16;
inline constexpr std::int32_t close = 17;
inline constexpr std::int32_t dash = 18;
inline constexpr std::int32_t connector = 19;
inline constexpr std::int32_t none = 20;
}  // namespace charactersubclass

struct CharacterInfo {
    std::uint16_t code = noCharacter;
    std::int32_t characterClass = characterclass::none;
    std::int32_t subclass = charactersubclass::none;
    std::uint16_t eightBitCode = 0;   ///< The byte in ISO/IEC 8859-15.
    std::uint16_t inEightBitSet = 0;  ///< 1 for the printable part of ISO/IEC 8859-15 that the platform permits.
    std::uint16_t otherCase = 0;      ///< 0 for none.
};

/// For a character outside the table, an entry whose code is `noCharacter`.
const CharacterInfo& getCharacterInfo(std::uint16_t character);

/// Both read a byte that does not decode as the character of that value, and leave characters outside the table as
/// they are. U+01F0 has no capital of its own: it maps to and from "J" with a combining caron.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Whether the text holds only characters of the table, with the few combining marks that go with them, or only
/// characters of the 8-bit set. `errorPosition` becomes the position of the first other character, or npos.
bool isPermittedText(std::string_view text, bool eightBitOnly, std::size_t& errorPosition);
bool isPermittedText(std::string_view text, bool eightBitOnly);

/// The position just *behind* the first character outside the 8-bit set, or npos. The line controls are tab, line
/// feed and carriage return.
std::size_t findFirstNonEightBitCharacter(std::string_view text, bool allowLineControls);

/// Diagnostics: writes the code of every entry to the standard output.
void dumpCharacterTable();

}  // namespace ulvo::util
