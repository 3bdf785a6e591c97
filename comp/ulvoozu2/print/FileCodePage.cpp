/*
 * Converts UTF-8 to a code page by way of UTF-16, and returns pure ASCII unchanged without
 * converting it. If the code page lacks a character, the text is mended unit by unit and converted
 * a second time.
 */
#include "comp/ulvoozu2/print/FileCodePage.h"

#include <algorithm>
#include <optional>

#include "comp/ulvoozu2/Logging.h"

namespace ulvo::ozu2::PrintUtils {
namespace {

std::optional<std::string> konvertiere(const std::string& utf8, const char* codePage) {
    auto utf16 = platform::toUtf16(utf8, "UTF-8");
    if (!utf16.ok()) return std::nullopt;

    auto ergebnis = platform::fromUtf16(utf16.value, codePage);
    // Only this error leads to replacements; after any other, the result is `nullopt`.
    if (ergebnis.error == platform::Error::noUnicodeTranslation) {
        for (char16_t& zeichen : utf16.value) {
            // Each UTF-16 unit is tried alone, so a character made of two units is judged in
            // halves.
            if (!platform::fromUtf16({&zeichen, 1}, codePage).ok()) zeichen = u'_';
        }
        log(loglevel::warning,
            "Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-Codepage: Mindestens ein Zeichen konnte "
            "nicht konvertiert werden und wurde durch einen Unterstrich ersetzt");
        ergebnis = platform::fromUtf16(utf16.value, codePage);
    }
    if (!ergebnis.ok()) return std::nullopt;
    return ergebnis.value;
}

}  // namespace

bool isAscii(std::string_view text) {
    // As a signed `char`, a byte from 0x80 up would be negative and pass the test.
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

std::string convertUtf8ToCodePage(const std::string& utf8, const char* codePage) {
    if (isAscii(utf8)) return utf8;
    const std::optional<std::string> text = konvertiere(utf8, codePage);
    if (!text) {
        log(loglevel::warning,
            "Konvertierung von UTF-8 in die aktuelle ANSI-Codepage fehlgeschlagen: "
            "Es wird der Originalstring beibehalten");
    }
    return text.value_or(utf8);
}

}  // namespace ulvo::ozu2::PrintUtils
