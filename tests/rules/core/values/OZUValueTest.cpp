/*
 * Tests the value types that rules calculate with: numbers, dates and texts that also record
 * whether they are empty, undefined or uncertain. The helpers build such values from short flag
 * letters and print them back, so a whole result can be compared as one string. The tables show
 * how the flags pass through arithmetic, conversion, choice and ordering.
 */
#include <set>

#include <gtest/gtest.h>

#include "rules/checks/formats/FormatDefinitionZahl.h"
#include "rules/core/meta/FormatInfo.h"
#include "rules/core/values/OZUDate.h"
#include "rules/core/values/OZURationalNumber.h"
#include "rules/core/values/OZUString.h"
#include "rules/core/values/OZUValue.h"
#include "tests/support/rules/Zeitpunkt.h"

namespace olvernrules_48_0 {
namespace {

using test::zeitpunkt;
using Zahl = OZURationalNumber;

/// The flags are G (can be greater), K (can be smaller), U (undefined) and N (no value).
Zahl zahl(int wert, std::string_view flags = "") {
    // The constructor takes undefined first, then greater, smaller and no value; the order of the
    // letters in the text does not matter.
    return {wert, contains(flags, 'U'), contains(flags, 'G'), contains(flags, 'K'), contains(flags, 'N')};
}

// Prints the flags in the fixed order G, K, U, N, whatever order they were given in. N appears
// when hatWert() is false.
std::string zeige(const Zahl& z) {
    return z.getWert().toString() + (z.getKannGroesserSein() ? "G" : "") + (z.getKannKleinerSein() ? "K" : "") +
           (z.isUndefiniert() ? "U" : "") + (z.hatWert() ? "" : "N");
}

OZUDate datum(int jahr, int monat, int tag) {
    return {zeitpunkt(jahr, monat, tag), false, false};
}

TEST(OZURationalNumber, ArithmeticCarriesTheFlags) {
    const struct {
        // A sum lacks a value only if both sides do: 1 with GN plus 2 with U is 3GU. Subtraction
        // swaps G and K of its right side, so 1 - 2G is -1K. A product with a negative factor
        // swaps them as well, and a factor of exactly 0 removes them.
        Zahl ergebnis;
        // Dividing by 2K gives 3GK, because a divisor that may shrink can pass zero and change the
        // sign. For -2K there is no such crossing: the quotient only moves from -3 towards zero,
        // hence -3G. In the same way abs() of -2G is 2GK, since the value may rise to 0 or far
        // beyond 2.
        const char* erwartet;
    } cases[] = {
        {zahl(1, "GN") + zahl(2, "U"), "3GU"},
        {zahl(0, "KN") + zahl(0, "N"), "0KN"},
        {zahl(1) - zahl(2, "G"), "-1K"},
        {zahl(1, "G") - zahl(2, "K"), "-1G"},
        {zahl(0, "G") * zahl(2), "0G"},
        {zahl(0, "G") * zahl(-2), "0K"},
        {zahl(-2) * zahl(0, "K"), "0G"},
        {zahl(2) * zahl(0, "K"), "0K"},
        {zahl(0, "GK") * zahl(0), "0"},
        {zahl(0, "K") * zahl(0, "K"), "0G"},
        {zahl(0, "G") * zahl(0, "K"), "0K"},
        {zahl(6) / zahl(2, "G"), "3K"},
        {zahl(6) / zahl(2, "K"), "3GK"},
        {zahl(6) / zahl(-2, "G"), "-3GK"},
        {zahl(6) / zahl(-2, "K"), "-3G"},
        {zahl(0, "KN").abs(), "0GN"},
        {zahl(-2, "G").abs(), "2GK"},
        {zahl(-2, "K").abs(), "2G"},
        {(zahl(5, "GUN") / zahl(2, "N")).runde(0), "3GU"},
        {Zahl("2,1").aufrunden(0), "3"},
        {Zahl("2,9").abrunden(0), "2"},
        {Zahl::max(zahl(3), zahl(1, "GK")), "3G"},
        {Zahl::max(zahl(1), zahl(1, "K")), "1K"},
        {Zahl::min(zahl(1), zahl(3, "GK")), "1K"},
        {Zahl::min(zahl(1, "G"), zahl(1)), "1"},
        {zahl(1, "GU") / Zahl::LEER, "Ungueltiger Wert"},
        {Zahl::LEER.kehrwert(), "Ungueltiger WertGKN"},
        {zahl(0, "GU").kehrwert(), "Ungueltiger WertKU"},
        {zahl(0, "KN").kehrwert(), "Ungueltiger WertGN"},
        {Zahl::LEER + Zahl::UNGUELTIG, "Ungueltiger Wert"},
        {Zahl::max(Zahl::UNGUELTIG, zahl(1)), "Ungueltiger Wert"},
    };
    // For max(3, 1GK) the uncertain side can only lift the result, so 3G remains. An empty divisor
    // gives an invalid number without flags, whereas kehrwert() keeps them and swaps G with K.
    for (const auto& c : cases) EXPECT_EQ(zeige(c.ergebnis), c.erwartet) << "case " << &c - cases;
}

TEST(OZURationalNumber, AnAbsentFieldMayBeNegativeUnlessItsFormatForbidsIt) {
    const FormatDefinitionZahl mitVorzeichen(ZahlFormatInfo{.negativErlaubt = true});
    const FormatDefinitionZahl ohneVorzeichen(ZahlFormatInfo{.negativErlaubt = false});
    // Without a permitted sign the missing number cannot lie below 0, so K is dropped. With a
    // sign, or with no format at all, both directions stay open.
    EXPECT_EQ(zeige(Zahl(OZUString::LEER, &ohneVorzeichen)), "0GN");
    EXPECT_EQ(zeige(Zahl(OZUString::LEER, &mitVorzeichen)), "0GKN");
    EXPECT_EQ(zeige(Zahl(OZUString::LEER, nullptr)), "0GKN");
    // The text "5" does not count once the value is undefined.
    EXPECT_EQ(zeige(Zahl(OZUString("5", false, true), nullptr)), "0U");
    EXPECT_EQ(zeige(Zahl(OZUString("-1.50", false, false), &mitVorzeichen)), "-3/2");
}

TEST(OZURationalNumber, TakesComponentsAndDifferencesOfDates) {
    const OZUDate termin(zeitpunkt(2024, 2, 29, 13, 14, 15), false, false);
    const struct {
        Zahl ergebnis;
        const char* erwartet;
    } cases[] = {
        {Zahl(termin, Zeiteinheit::JAHR), "2024"},
        {Zahl(termin, Zeiteinheit::MONAT), "2"},
        {Zahl(termin, Zeiteinheit::TAG), "29"},
        {Zahl(termin, Zeiteinheit::STUNDE), "13"},
        {Zahl(termin, Zeiteinheit::MINUTE), "14"},
        {Zahl(termin, Zeiteinheit{99}), "15"},
        {Zahl(OZUDate::LEER, Zeiteinheit::MONAT), "0GK"},
        {Zahl(OZUDate::UNDEFINIERT, Zeiteinheit::MONAT), "0U"},
        {Zahl(datum(2024, 2, 1), termin.alsLeer(), Zeiteinheit::TAG), "28GK"},
        {Zahl(termin, OZUDate::KEIN_WERT, Zeiteinheit::TAG), "0"},
        {Zahl(OZUDate::LEER, OZUDate::UNDEFINIERT, Zeiteinheit::TAG), "0U"},
    };
    // Differences run from the first date to the second: 1 to 29 February makes 28, the time of
    // day adds nothing, and the empty date contributes GK. If one date is undefined, that
    // outweighs an empty one.
    for (const auto& c : cases) EXPECT_EQ(zeige(c.ergebnis), c.erwartet) << "case " << &c - cases;
}

TEST(OZUDate, MovesAndChoosesWithItsFlags) {
    // 31 January plus one month has no matching day and lands on 29 February 2024.
    const OZUDate frueh = datum(2024, 1, 31);
    const OZUDate spaet = datum(2024, 2, 29);
    const struct {
        OZUDate ergebnis;
        OZUDate erwartet;
    } cases[] = {
        {OZUDate(frueh, Zahl("1,9"), Zeiteinheit::MONAT), spaet},
        {OZUDate(frueh, Zahl("4294967297"), Zeiteinheit::MONAT), spaet},  // 2^32 + 1
        {OZUDate(frueh, zahl(0, "G"), Zeiteinheit::TAG), frueh.alsLeer()},
        {OZUDate(frueh, Zahl::UNGUELTIG, Zeiteinheit::TAG), OZUDate::KEIN_WERT},
        {OZUDate(frueh, Zahl::UNDEFINIERT, Zeiteinheit::TAG), OZUDate::UNDEFINIERT},
        {OZUDate(OZUDate::LEER, zahl(1), Zeiteinheit::JAHR), OZUDate::LEER},
        {OZUDate::max(frueh, spaet), spaet},
        {OZUDate::min(frueh, spaet), frueh},
        {OZUDate::max(frueh, OZUDate::LEER), frueh.alsLeer()},
        {OZUDate::min(OZUDate::KEIN_WERT, spaet), spaet},
        {OZUDate::min(OZUDate::LEER, OZUDate::UNDEFINIERT), OZUDate::UNDEFINIERT},
    };
    // The fraction of the shift is cut off, so 1,9 months count as 1, and 2^32 + 1 also acts as 1.
    // An uncertain shift makes the date an empty one. In min() and max() a date without value
    // gives way to the other, while undefined prevails over empty.
    for (const auto& c : cases) EXPECT_TRUE(c.ergebnis == c.erwartet) << "case " << &c - cases;
}

TEST(OZUDate, DatesWithoutAValueHaveTheirOwnPlaceInASet) {
    const OZUDate tag = datum(2024, 1, 1);
    // tag is inserted twice and kept once; the same day marked as empty is a separate element.
    const std::set<OZUDate> menge{OZUDate::KEIN_WERT, tag.alsLeer(), OZUDate::LEER, tag, OZUDate::UNDEFINIERT, tag};
    const std::vector<OZUDate> erwartet{tag, tag.alsLeer(), OZUDate::KEIN_WERT, OZUDate::UNDEFINIERT, OZUDate::LEER};
    EXPECT_TRUE(std::vector<OZUDate>(menge.begin(), menge.end()) == erwartet);
}

TEST(OZUString, AConcatenationIsEmptyOnlyWhenBothSidesAre) {
    const OZUString text = OZUString::LEER + OZUString("a", false, false) + std::string("b");
    EXPECT_EQ(text.getText(), "ab");
    EXPECT_FALSE(text.isLeer() || text.isUndefiniert());
    EXPECT_TRUE((OZUString::LEER + OZUString::LEER + std::string()).isLeer());
    EXPECT_FALSE((OZUString::LEER + std::string("b")).isLeer());
    // Undefined sticks: adding further text does not bring the value back.
    EXPECT_TRUE((text + OZUString::UNDEFINIERT + std::string("c")).isUndefiniert());
}

}  // namespace
}  // namespace olvernrules_48_0
