#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/core/support/Regex.h"

/// How each federal state builds and writes its assessment file numbers.
namespace olvernrules_48_0 {

/// What may stand between the digit groups of the display form.
inline constexpr std::string_view aktenzeichenTrennzeichen = " /.-";

/// The check-digit methods, named after a state that uses them.
namespace aktenzeichenverfahren {

inline constexpr int bayern = 0;
inline constexpr int badenWuerttemberg = 1;
inline constexpr int niedersachsen = 2;
/// No method of its own: the file number is tested as a tax number.
inline constexpr int steuernummer = 3;
inline constexpr int nordrheinWestfalen = 4;

}  // namespace aktenzeichenverfahren

struct AktenzeichenLand {
    std::string_view kuerzel;
    /// What the state's tax-office numbers begin with: one digit for BY and NW, else two.
    int nummer;
    /// How many of the four digits of the tax-office number the display form shows.
    int finanzamtStellen;
    char artKennziffer;
    /// Counted from 0; the check digit is the last of the internal form.
    int pruefzifferStelle;
    int pruefverfahren;
    /// The display form, in the language of `parsePseudoRegex`.
    std::string_view layout;

    /// `layout`, compiled once.
    const Regex& getLayoutRegex() const;
};

/// Null for an unknown state. Case matters.
const AktenzeichenLand* findeAktenzeichenLand(int nummer);
const AktenzeichenLand* findeAktenzeichenLand(std::string_view kuerzel);

/// The state number that an internal form begins with, read as `std::stoi` reads, and throwing as it does.
int ermittleBundeslandnummer(const std::string& wert);
/// "" for an unknown state.
std::string ermittleLaenderkuerzel(int land);

/// In a layout, "Z" is a digit, "B" a capital letter and "-" at most one separator; digits and "@" stand for
/// themselves, and "|" separates alternatives. Throws `std::domain_error` for any other character.
Regex parsePseudoRegex(const char* layout, std::size_t length);

}  // namespace olvernrules_48_0
