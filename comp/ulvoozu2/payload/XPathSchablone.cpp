/*
 * Parses an XPath in one pass and splits it into the path without indices and a list with one
 * index for each step. The reader's methods cut what they accept off the front of the remaining
 * text, and the first character that does not fit ends the reading with an exception. A reader
 * serves for one call of `lies`, which moves the result out.
 */
#include "comp/ulvoozu2/payload/XPathSchablone.h"

#include <array>
#include <cstddef>
#include <utility>

#include "util/Conversions.h"

namespace ulvo::ozu2 {
namespace {

using Zeichenklasse = std::array<bool, 256>;

constexpr Zeichenklasse klasseAus(std::string_view zeichen) {
    Zeichenklasse klasse{};
    // Without the cast, a byte from 0x80 up would be a negative index where `char` is signed.
    for (const char c : zeichen) klasse[static_cast<unsigned char>(c)] = true;
    return klasse;
}

constexpr Zeichenklasse ziffern = klasseAus("0123456789");
constexpr Zeichenklasse imElementnamen = klasseAus("abcdefghijklmnopqrstuvwxyz0123456789_-ABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr Zeichenklasse imAttributnamen = klasseAus("abcdefghijklmnopqrstuvwxyz0123456789_-ABCDEFGHIJKLMNOPQRST");

/// Reads an XPath from left to right. It is written by hand, not as a regular expression, since it runs for every
/// value of a document.
class XPathLeser {
public:
    explicit XPathLeser(std::string_view xpath) : xpath_(xpath), rest_(xpath) {}

    XPathSchablone lies() {
        constexpr std::size_t ueblicheTiefe = 12;
        // The path without indices is never longer than the text, so it needs no second
        // allocation.
        schablone_.pfad.reserve(xpath_.size());
        schablone_.indizes.reserve(ueblicheTiefe);

        // At least one element step must come first, so an empty text and a lone "/@a" both fail.
        do {
            liesElementSchritt();
        } while (!rest_.empty() && !rest_.starts_with("/@"));
        if (!rest_.empty()) liesAttributSchritt();
        // Nothing may follow an attribute: "/A[1]/@b/C[1]" leaves "/C[1]" here and fails.
        if (!rest_.empty()) scheitere();
        return std::move(schablone_);
    }

private:
    void liesElementSchritt() {
        erwarte('/');
        (schablone_.pfad += '/') += nimmFolge(imElementnamen);
        erwarte('[');
        schablone_.indizes.push_back(liesIndex());
        erwarte(']');
    }

    void liesAttributSchritt() {
        erwarte('/');
        erwarte('@');
        (schablone_.pfad += "/@") += nimmFolge(imAttributnamen);
        // The text has no index for an attribute, but this entry keeps path and indices in step,
        // and it counts as concrete in `findeIdentifier`.
        schablone_.indizes.push_back({.variabel = false, .wert = 1});
    }

    XPathIndexAngabe liesIndex() {
        if (nimm('*')) return {.variabel = false, .wert = XPathIndexAngabe::beliebig};
        const bool variabel = nimm('%');
        const std::string_view zahl = nimmFolge(ziffern);
        // `nimmFolge` gives at least one digit, so `front` is defined. Refusing a leading 0 also
        // rules out [0], whose value would mean [*].
        if (zahl.front() == '0') scheitere();
        return {.variabel = variabel, .wert = util::toInt(zahl)};
    }

    bool nimm(char zeichen) {
        if (!rest_.starts_with(zeichen)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void erwarte(char zeichen) {
        if (!nimm(zeichen)) scheitere();
    }

    /// One or more characters of the class.
    std::string_view nimmFolge(const Zeichenklasse& klasse) {
        std::size_t laenge = 0;
        while (laenge < rest_.size() && klasse[static_cast<unsigned char>(rest_[laenge])]) ++laenge;
        if (laenge == 0) scheitere();
        const std::string_view folge = rest_.substr(0, laenge);
        rest_.remove_prefix(laenge);
        return folge;
    }

    [[noreturn]] void scheitere() const { throw InvalidXPathSyntax("Ungueltiger XPath: " + std::string(xpath_)); }

    // Stays whole for the error message while `rest_` shrinks. Both are views, so the caller's
    // text must outlive the reader.
    std::string_view xpath_;
    std::string_view rest_;
    XPathSchablone schablone_;
};

}  // namespace

XPathSchablone zerlegeXPath(std::string_view xpath) {
    return XPathLeser(xpath).lies();
}

}  // namespace ulvo::ozu2
