#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Text functions of the rules runtime. They work on bytes; Utf8.h has those that count characters.
namespace olvernrules_48_0 {

/// Appends the parts between separators to `out`. Empty parts are kept: n separators always give n + 1 parts.
void split(std::string_view text, char trenner, std::vector<std::string>& out);
std::string join(const std::vector<std::string>& teile, std::string_view trenner);
std::string join(const std::vector<std::string>& teile, char trenner);

/// Scans left to right and never rescans inserted text. An empty `suche` changes nothing.
std::string replaceAll(std::string text, std::string_view suche, std::string_view ersatz);
/// Replaces every byte that occurs in the set `zeichen`.
std::string replaceChars(std::string_view text, std::string_view zeichen, std::string_view ersatz);
std::string replaceChar(std::string_view text, char alt, char neu);

constexpr bool contains(std::string_view text, std::string_view teil) {
    return text.find(teil) != std::string_view::npos;
}
constexpr bool contains(std::string_view text, char zeichen) {
    return text.find(zeichen) != std::string_view::npos;
}
constexpr bool startsWith(std::string_view text, std::string_view teil) {
    return text.starts_with(teil);
}
constexpr bool endsWith(std::string_view text, std::string_view teil) {
    return text.ends_with(teil);
}
/// A blank is a space or a tab.
constexpr bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}
constexpr bool endsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}
/// Empty, or the "null" that stands for a setting which is not given.
constexpr bool isNull(std::string_view text) {
    return text.empty() || text == "null";
}
/// Not empty, and nothing but the digits 0 to 9.
bool istZiffernfolge(std::string_view text);

std::string trimLinks(std::string_view text, std::string_view zeichen);
/// Unlike the other trims, this leaves a text made of `zeichen` alone unchanged.
std::string trimRechts(std::string_view text, std::string_view zeichen);
std::string trim(std::string_view text, std::string_view zeichen);
/// Trims space, tab, line feed, vertical tab, form feed and carriage return.
std::string trimStandard(std::string_view text);
/// Whether nothing is left after trimming spaces, then tabs, then line feeds, then carriage returns. The order
/// counts: a space between two tabs survives.
bool istNurLeerraum(std::string_view text);
/// Without the first and the last byte; "" for a text shorter than two.
std::string ohneRandzeichen(std::string_view text);

std::size_t zaehleZeichen(std::string_view text, char zeichen);
/// Lowers A to Z only.
std::string toLower(std::string_view text);
/// The leading decimal number as `strtol` reads it: 0 when there is none, saturated when it is too large.
long toLong(const std::string& text);
std::string toString(int wert);
std::string toString(long wert);
/// The position of the first equal element, or -1.
int indexOf(const std::vector<std::string>& liste, std::string_view text);

/// What a lookup that answers by reference gives when it finds nothing.
const std::string& leererText();

}  // namespace olvernrules_48_0
