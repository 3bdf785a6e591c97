#include "util/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <utility>

#include "util/CharacterTable.h"
#include "util/Conversions.h"

namespace ulvo::util {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// The characters of a text, as a predicate on what `tryDecodeNextCharacter` gives. Sets are a few characters long,
/// so reading the text for each question is cheaper than building anything.
class CharacterSet {
public:
    explicit CharacterSet(std::string_view characters) : characters_(characters), valid_(isValidUtf8(characters)) {}

    bool isValid() const { return valid_; }

    bool operator()(std::optional<std::uint16_t> character) const {
        if (!valid_ || !character) return false;
        for (std::size_t position = 0; position < characters_.size();) {
            if (tryDecodeNextCharacter(position, characters_) == character) return true;
        }
        return false;
    }

private:
    std::string_view characters_;
    bool valid_;
};

enum class Which { first, last };
enum class Membership { inside, outside };

std::size_t findCharacter(std::string_view text, std::string_view set, std::size_t start, Which which,
                          Membership wanted) {
    const CharacterSet inSet{set};
    std::size_t found = npos;
    if (!inSet.isValid()) return found;
    for (std::size_t next = start; next < text.size();) {
        const std::size_t position = next;
        if (inSet(tryDecodeNextCharacter(next, text)) != (wanted == Membership::inside)) continue;
        found = position;
        if (which == Which::first) break;
    }
    return found;
}

/// The position `n` characters behind `position`, or the end of the text.
std::size_t skipCharacters(std::string_view text, std::size_t position, std::size_t n) {
    for (; n > 0 && position < text.size(); --n) tryDecodeNextCharacter(position, text);
    return position;
}

/// Where the last `n` characters begin; 0 if the text has no more than that.
std::size_t startOfLastCharacters(std::string_view text, std::size_t n) {
    std::size_t start = 0;
    for (std::size_t ahead = skipCharacters(text, 0, n); ahead < text.size(); ahead = skipCharacters(text, ahead, 1)) {
        start = skipCharacters(text, start, 1);
    }
    return start;
}

template <typename Predicate>
std::string reencodeIf(std::string_view text, Predicate keep) {
    std::string result;
    for (std::size_t position = 0; position < text.size();) {
        const std::uint16_t character = decodeNextCharacter(position, text);
        if (keep(character)) result += encodeUtf8Character(character);
    }
    return result;
}

std::string reencode(std::string_view text) {
    return reencodeIf(text, [](std::uint16_t) { return true; });
}

std::string_view withoutLeading(std::string_view text, std::string_view set) {
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

/// Walks backwards, so that the cost does not grow with the text that stays.
std::string_view withoutTrailing(std::string_view text, std::string_view set) {
    const CharacterSet inSet{set};
    while (!text.empty()) {
        const std::size_t last = previousCharacterPosition(npos, text);
        std::size_t end = last;
        if (!inSet(tryDecodeNextCharacter(end, text)) || end != text.size()) break;
        text = text.substr(0, last);
    }
    return text;
}

std::string filling(std::string_view text, std::size_t width, std::uint16_t fill) {
    std::string result;
    for (std::size_t length = characterCount(text); length < width; ++length) result += encodeUtf8Character(fill);
    return result;
}

constexpr std::uint8_t masked(std::uint8_t byte, std::size_t position) {
    return static_cast<std::uint8_t>(byte ^ (0xA5 + 0x3B * position));
}

}  // namespace

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start) {
    return findCharacter(text, set, start, Which::first, Membership::inside);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start) {
    return set.empty() ? 0 : findCharacter(text, set, start, Which::first, Membership::outside);
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start) {
    return set.empty() ? 0 : findCharacter(text, set, start, Which::last, Membership::inside);
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start) {
    if (set.empty()) return previousCharacterPosition(npos, text);
    return findCharacter(text, set, start, Which::last, Membership::outside);
}

std::size_t findInFirstCharacters(std::string_view text, std::string_view needle, std::size_t n) {
    return text.substr(0, skipCharacters(text, 0, n)).find(needle);
}

bool endsWithOccurrence(std::string_view text, std::string_view needle) {
    if (needle.size() >= text.size()) return false;
    if (needle.empty()) return true;
    std::size_t end = 0;
    for (auto found = text.find(needle); found != npos; found = text.find(needle, end)) end = found + needle.size();
    return end == text.size();
}

std::size_t count(std::string_view text, char c) {
    return static_cast<std::size_t>(std::ranges::count(text, c));
}

int sumOfDigits(std::string_view text) {
    int sum = 0;
    for (const unsigned char c : text) {
        if (isAsciiDigit(c)) sum += c - '0';
    }
    return sum;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    return toLower(a).compare(toLower(b));
}

void trimLeft(std::string& text, std::string_view set) {
    text.erase(0, text.size() - withoutLeading(text, set).size());
}

void trimRight(std::string& text, std::string_view set) {
    text.resize(withoutTrailing(text, set).size());
}

void trimInPlace(std::string& text, std::string_view set) {
    trimLeft(text, set);
    trimRight(text, set);
}

std::string trim(std::string_view text, std::string_view set) {
    return std::string{withoutTrailing(withoutLeading(text, set), set)};
}

std::string trimLeftCopy(std::string_view text, std::string_view set) {
    return std::string{withoutLeading(text, set)};
}

std::string trimRightCopy(std::string_view text, std::string_view set) {
    return std::string{withoutTrailing(text, set)};
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t separator = findFirstOf(text, separators);
        pieces.emplace_back(text.substr(0, separator));
        if (separator == npos) return pieces;
        text.remove_prefix(nextCharacterPosition(separator, text));
    }
}

void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after) {
    const std::size_t found = text.find(separator);
    // Both parts are copied first, since the text may be one of the results.
    std::string head{text.substr(0, found)};
    std::string tail{text.substr(found == npos ? text.size() : found + separator.size())};
    before = std::move(head);
    after = std::move(tail);
}

std::string nextToken(std::string& rest, std::string_view delimiter) {
    std::string token = substringBefore(rest, delimiter);
    rest.erase(0, skipCharacters(rest, token.size(), 1));
    return token;
}

std::string popLastToken(std::string& text, std::string_view set) {
    const std::size_t separator = findCharacter(text, set, 0, Which::last, Membership::inside);
    if (separator == npos) return std::exchange(text, {});
    std::string token = text.substr(nextCharacterPosition(separator, text));
    text.resize(separator);
    return token;
}

std::string firstCharacters(std::string_view text, std::size_t n) {
    return reencode(text.substr(0, skipCharacters(text, 0, n)));
}

std::string lastCharacters(std::string_view text, std::size_t n) {
    const std::size_t start = startOfLastCharacters(text, n);
    return start == 0 ? std::string{text} : reencode(text.substr(start));
}

std::string dropFirstCharacters(std::string_view text, std::size_t n) {
    return reencode(text.substr(skipCharacters(text, 0, n)));
}

std::string dropLastCharacters(std::string_view text, std::size_t n) {
    return reencode(text.substr(0, startOfLastCharacters(text, n)));
}

std::string popFirstCharacters(std::string& text, std::size_t n) {
    return firstCharacters(std::exchange(text, dropFirstCharacters(text, n)), n);
}

std::string popLastCharacters(std::string& text, std::size_t n) {
    return lastCharacters(std::exchange(text, dropLastCharacters(text, n)), n);
}

std::string substringBefore(std::string_view text, std::string_view needle) {
    return std::string{text.substr(0, text.find(needle))};
}

std::string substringBeforeLast(std::string_view text, std::string_view needle) {
    return std::string{text.substr(0, text.rfind(needle))};
}

std::string substringFrom(std::string_view text, std::string_view needle) {
    const std::size_t found = text.find(needle);
    return std::string{found == npos ? text : text.substr(found)};
}

std::string substringAfterLast(std::string_view text, std::string_view needle) {
    const std::size_t found = needle.empty() ? npos : text.rfind(needle);
    return std::string{found == npos ? text : text.substr(found + needle.size())};
}

std::string keepDigits(std::string_view text) {
    return reencodeIf(text, isAsciiDigit);
}

std::string keepLettersAndDigits(std::string_view text) {
    return reencodeIf(text, isAsciiLetterOrDigit);
}

std::string keepGermanLettersAndDigits(std::string_view text) {
    const CharacterSet isGermanLetter{"ÄÖÜßäöü"};
    return reencodeIf(text, [&](std::uint16_t c) { return isAsciiLetterOrDigit(c) || isGermanLetter(c); });
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return std::string{text};
    std::string result;
    for (auto found = text.find(search); found != npos; found = text.find(search)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + search.size());
    }
    result.append(text);
    return result;
}

std::string eraseAll(std::string_view text, std::string_view needle) {
    // The result never holds the needle, so the leftmost occurrence can only be one that the new byte completes.
    std::string result;
    for (const char c : text) {
        result += c;
        if (result.ends_with(needle)) result.resize(result.size() - needle.size());
    }
    return result;
}

std::string eraseCharacter(std::string_view text, std::uint16_t character) {
    return eraseAll(text, encodeUtf8Character(character));
}

std::string removeCharacters(std::string_view text, std::string_view set) {
    std::string result;
    for (const std::string& piece : split(text, set)) result += piece;
    return result;
}

void removeCharactersInPlace(std::string& text, std::string_view set) {
    text = removeCharacters(text, set);
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return std::string{text.starts_with(prefix) ? "" : prefix}.append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return std::string{text}.append(text.ends_with(suffix) ? "" : suffix);
}

std::string padLeft(std::string_view text, std::size_t width, std::uint16_t fill) {
    return filling(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, std::uint16_t fill) {
    return std::string{text}.append(filling(text, width, fill));
}

std::string joinAlternatives(const std::vector<std::string>& alternatives) {
    if (alternatives.empty()) return "{ leer! }";
    std::string result = alternatives.front();
    for (std::size_t i = 1; i < alternatives.size(); ++i) {
        result.append(i + 1 == alternatives.size() ? " oder " : ", ").append(alternatives[i]);
    }
    return result;
}

std::string joinWithSeparator(const std::set<std::string>& elements, std::string_view separator) {
    std::string result;
    for (const std::string& element : elements) result.append(element).append(separator);
    return result;
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view reserved = "$&+,/:;=?@ #%";
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x20 || byte >= 0x80 || reserved.find(c) != npos) {
            result.append("%").append(toHexString(byte, true));
        } else {
            result += c;
        }
    }
    return result;
}

std::string formatString(std::size_t maximumLength, const char* format, ...) {
    if (!format) return {};
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length < 0) return {};

    std::string result(std::min(static_cast<std::size_t>(length), maximumLength), '\0');
    va_start(arguments, format);
    std::vsnprintf(result.data(), result.size() + 1, format, arguments);
    va_end(arguments);
    return result;
}

std::string scramble(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += toHexString(masked(static_cast<std::uint8_t>(text[i]), i), false);
    }
    return result;
}

std::string unscramble(std::string_view scrambled) {
    std::string result;
    for (; !scrambled.empty(); scrambled.remove_prefix(2)) {
        const char* digits = scrambled.data();
        std::uint8_t byte = 0;
        if (scrambled.size() < 2 || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
            throw std::invalid_argument("Der Text ist nicht in der verschleierten Form");
        }
        result += static_cast<char>(masked(byte, result.size()));
    }
    return result;
}

}  // namespace ulvo::util
