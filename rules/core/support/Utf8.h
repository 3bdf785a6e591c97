#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

/// UTF-8 for the Basic Multilingual Plane. Four-byte sequences count as invalid; overlong forms and surrogates don't.
namespace olvernrules_48_0 {

inline constexpr std::uint16_t UTF8_UNGUELTIG = 0xFFFF;

/// The code point at `pos`, which moves past it. An invalid sequence gives `UTF8_UNGUELTIG` and leaves `pos` where it
/// is; the end of the text gives `UTF8_UNGUELTIG` and sets `pos` to `npos`.
std::uint16_t utf8Dekodiere(std::size_t& pos, std::string_view text);

/// The number of code points; the number of bytes for a text with an invalid sequence or with U+FFFF.
std::size_t utf8Length(std::string_view text);

/// Up to `anzahl` code points from the one with index `start`. An invalid sequence ends the text.
std::string utf8Teilstring(std::string_view text, std::size_t start, std::size_t anzahl);

void utf8Kodiere(std::ostream& out, std::uint16_t zeichen);
/// Appends to `out`.
void utf8Kodiere(std::string& out, std::uint16_t zeichen);

}  // namespace olvernrules_48_0
