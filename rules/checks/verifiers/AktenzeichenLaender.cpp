/*
 * Holds one table row per federal state and finds rows by state number or by abbreviation. A row's
 * display layout is written in a small pattern language, which is translated character by
 * character into a regular expression and compiled when it is first asked for. The state number
 * itself is read from the first one or two digits of an internal file number.
 */
#include "rules/checks/verifiers/AktenzeichenLaender.h"

#include <algorithm>
#include <stdexcept>

#include "rules/core/support/PatternCache.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

namespace verfahren = aktenzeichenverfahren;

constexpr std::string_view layoutBY = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view layoutNI = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view layoutBW = "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view layoutBE = "ZZ-ZZZ-ZZZZZ@BB";
constexpr std::string_view layoutHE = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view layoutNW = "ZZZ-ZZZ-Z-ZZZZZ-Z@BB";

// The layout must have pruefzifferStelle - 4 + finanzamtStellen digits in each alternative,
// because the display form lacks the kind digit and the hidden office digits. For BY that is 18 -
// 4 + 3 = 17, for BE 12 - 4 + 2 = 10.
constexpr AktenzeichenLand laender[] = {
    {"BW", 28, 2, '4', 18, verfahren::badenWuerttemberg, layoutBW},
    {"BY", 9, 3, '4', 18, verfahren::bayern, layoutBY},
    {"BE", 11, 2, '0', 12, verfahren::steuernummer, layoutBE},
    {"BB", 30, 3, '4', 18, verfahren::bayern, layoutBY},
    {"HB", 24, 2, '0', 12, verfahren::steuernummer, layoutBE},
    {"HH", 22, 2, '0', 12, verfahren::steuernummer, layoutBE},
    {"HE", 26, 2, '4', 18, verfahren::badenWuerttemberg, layoutHE},
    {"MV", 40, 3, '4', 18, verfahren::bayern, layoutBY},
    {"NI", 23, 2, '4', 18, verfahren::niedersachsen, layoutNI},
    {"NW", 5, 3, '5', 14, verfahren::nordrheinWestfalen, layoutNW},
    {"RP", 27, 3, '4', 18, verfahren::bayern, layoutBY},
    {"SL", 10, 3, '4', 18, verfahren::bayern, layoutBY},
    {"SN", 32, 3, '4', 18, verfahren::bayern, layoutBY},
    {"ST", 31, 3, '4', 18, verfahren::bayern, layoutBY},
    {"SH", 21, 2, '0', 12, verfahren::steuernummer, layoutBE},
    {"TH", 41, 3, '4', 18, verfahren::bayern, layoutBY},
};

// Searches by whichever column is passed in. The pointer it returns refers to the constant table
// and stays valid for the whole run.
template <typename Spalte>
const AktenzeichenLand* finde(Spalte AktenzeichenLand::*spalte, Spalte wert) {
    const auto* land = std::ranges::find(laender, wert, spalte);
    return land == std::end(laender) ? nullptr : land;
}

std::string uebersetzeLayoutZeichen(char zeichen) {
    if (zeichen == 'Z') return R"(\d)";
    if (zeichen == 'B') return "[A-Z]";
    if (zeichen == '-') return R"([ \/\.-]{0,1})";
    if (contains("0123456789@|", zeichen)) return {zeichen};
    throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + zeichen + "'");
}

// Gives the cache a type whose constructor translates the layout first, rather than taking its
// text for a finished regular expression.
struct UebersetztesLayout {
    explicit UebersetztesLayout(const std::string& layout) : regex(parsePseudoRegex(layout.data(), layout.size())) {}

    Regex regex;
};

}  // namespace

// The cache is shared by all rows, so states with the same layout text, such as BY and SN, use one
// entry.
const Regex& AktenzeichenLand::getLayoutRegex() const {
    static PatternCache<UebersetztesLayout> layouts;
    return layouts.get(layout).regex;
}

const AktenzeichenLand* findeAktenzeichenLand(int nummer) {
    return finde(&AktenzeichenLand::nummer, nummer);
}

const AktenzeichenLand* findeAktenzeichenLand(std::string_view kuerzel) {
    return finde(&AktenzeichenLand::kuerzel, kuerzel);
}

// 5 and 9 are the only one-digit state numbers in the table, and no two-digit one starts with
// either, so the first digit decides: "9102" gives 9 and "4072" gives 40.
int ermittleBundeslandnummer(const std::string& wert) {
    return std::stoi(wert.substr(0, wert.starts_with('5') || wert.starts_with('9') ? 1 : 2));
}

std::string ermittleLaenderkuerzel(int land) {
    const AktenzeichenLand* zeile = findeAktenzeichenLand(land);
    return zeile ? std::string(zeile->kuerzel) : std::string();
}

Regex parsePseudoRegex(const char* layout, std::size_t length) {
    std::string muster;
    for (const char zeichen : std::string_view(layout, length)) muster += uebersetzeLayoutZeichen(zeichen);
    return Regex(muster);
}

}  // namespace olvernrules_48_0
