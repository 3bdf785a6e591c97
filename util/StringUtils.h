#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "util/Utf8.h"

/// Operations on UTF-8 texts. Positions count bytes; `n` and `width` count characters in the sense of Utf8.h.
/// A `set` is a text whose characters form the set. A byte that does not decode is one character that belongs to no
/// set, and a set that is not valid UTF-8 finds nothing.
namespace ulvo::util {

inline constexpr std::string_view whiteSpace = " \t\r\n";

// Searching. All four look at the characters at or after `start`, and give npos for none.

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// An empty set gives 0.
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// An empty set gives 0.
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start = 0);
/// An empty set gives the start of the last character.
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

/// The position of a needle that lies wholly inside the first `n` characters. An empty needle gives 0.
std::size_t findInFirstCharacters(std::string_view text, std::string_view needle, std::size_t n);

constexpr bool contains(std::string_view text, std::string_view needle) {
    return text.find(needle) != std::string_view::npos;
}
constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
constexpr bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
/// Whether the last of the occurrences, found from the left without overlap, ends the text. False unless the needle
/// is shorter than the text.
bool endsWithOccurrence(std::string_view text, std::string_view needle);

std::size_t count(std::string_view text, char c);
int sumOfDigits(std::string_view text);
/// Negative, 0 or positive, by the bytes of the lower-case forms.
int compareIgnoreCase(std::string_view a, std::string_view b);

// Trimming. The left side goes by the bytes of the set, the right side by its characters.

void trimLeft(std::string& text, std::string_view set = whiteSpace);
void trimRight(std::string& text, std::string_view set = whiteSpace);
void trimInPlace(std::string& text, std::string_view set = whiteSpace);
[[nodiscard]] std::string trim(std::string_view text, std::string_view set = whiteSpace);
[[nodiscard]] std::string trimLeftCopy(std::string_view text, std::string_view set = whiteSpace);
[[nodiscard]] std::string trimRightCopy(std::string_view text, std::string_view set = whiteSpace);

// Splitting and tokens.

/// Cuts at every character of the set and keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// Without an occurrence, `before` is the whole text and `after` is empty.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after);
/// Takes what precedes the delimiter off `rest`, and then only the first character of the delimiter.
std::string nextToken(std::string& rest, std::string_view delimiter);
/// Takes what follows the last character of the set off the text, and that character; without one, the whole text.
std::string popLastToken(std::string& text, std::string_view set);

// Substrings by characters. These re-encode: every byte that does not decode comes out as U+FFFF.

std::string firstCharacters(std::string_view text, std::size_t n);
/// A text of `n` characters or fewer is returned as it is.
std::string lastCharacters(std::string_view text, std::size_t n);
std::string dropFirstCharacters(std::string_view text, std::size_t n);
std::string dropLastCharacters(std::string_view text, std::size_t n);
std::string popFirstCharacters(std::string& text, std::size_t n);
std::string popLastCharacters(std::string& text, std::size_t n);

// Substrings around a needle. Without an occurrence each gives the whole text.

std::string substringBefore(std::string_view text, std::string_view needle);
std::string substringBeforeLast(std::string_view text, std::string_view needle);
/// Includes the needle.
std::string substringFrom(std::string_view text, std::string_view needle);
std::string substringAfterLast(std::string_view text, std::string_view needle);

// Editing.

std::string keepDigits(std::string_view text);
/// ASCII letters only.
std::string keepLettersAndDigits(std::string_view text);
/// ASCII letters, the umlauts and the sharp s.
std::string keepGermanLettersAndDigits(std::string_view text);

/// Inserted text is not searched again. An empty `search` changes nothing.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
/// Also erases the occurrences that erasing brings about: "aabb" without "ab" is empty.
[[nodiscard]] std::string eraseAll(std::string_view text, std::string_view needle);
[[nodiscard]] std::string eraseCharacter(std::string_view text, std::uint16_t character);
[[nodiscard]] std::string removeCharacters(std::string_view text, std::string_view set);
void removeCharactersInPlace(std::string& text, std::string_view set);

std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);
std::string padLeft(std::string_view text, std::size_t width, std::uint16_t fill);
std::string padRight(std::string_view text, std::size_t width, std::uint16_t fill);

// Building texts.

/// "a, b oder c"; "{ leer! }" for an empty list.
std::string joinAlternatives(const std::vector<std::string>& alternatives);
/// The separator follows every element, the last one too.
std::string joinWithSeparator(const std::set<std::string>& elements, std::string_view separator);
/// Encodes control bytes below 0x20, bytes beyond ASCII and the characters that are reserved in a URL.
std::string percentEncode(std::string_view text);
/// Formats like printf and cuts the result at `maximumLength` bytes. A null format gives an empty text.
[[gnu::format(printf, 2, 3)]] std::string formatString(std::size_t maximumLength, const char* format, ...);

/// A stored form of twice the length that hides a text from a casual look. It is no encryption.
std::string scramble(std::string_view text);
/// Throws `std::invalid_argument` for a text that `scramble` cannot have made.
std::string unscramble(std::string_view scrambled);

}  // namespace ulvo::util
