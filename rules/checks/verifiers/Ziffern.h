#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The digit arithmetic that the check-digit rules share.
namespace olvernrules_48_0 {

/// The value of a character known to be one of 0 to 9.
constexpr int alsZiffer(char zeichen) {
    return zeichen - '0';
}

/// The value of a few characters known to be digits.
constexpr int alsZahl(std::string_view ziffern) {
    int zahl = 0;
    for (const char zeichen : ziffern) zahl = 10 * zahl + alsZiffer(zeichen);
    return zahl;
}

/// The value of every character; empty unless all of them are digits.
std::vector<int> alsZiffern(std::string_view text);

/// An optional sign and decimal digits, nothing else; no value for any other text or for a number out of range.
std::optional<int> liesGanzzahl(std::string_view text);

/// These three throw `std::domain_error` for a negative argument.
int einerstelle(int n);
int quersumme(int n);
/// The cross sum, taken again and again until one digit is left.
int einstelligeQuersumme(int n);

/// What `summe` lacks to be a multiple of `modul`: 0 to `modul` - 1.
constexpr int komplement(int summe, int modul) {
    return (modul - summe % modul) % modul;
}

/// Each digit times the weight at its position, summed as far as the shorter list reaches.
int gewichteteSumme(std::span<const int> ziffern, std::span<const int> gewichte);
inline int gewichteteSumme(std::span<const int> ziffern, std::initializer_list<int> gewichte) {
    return gewichteteSumme(ziffern, std::span(gewichte.begin(), gewichte.size()));
}

/// Whether the text is all digits and ends in the ISO/IEC 7064 MOD 11,10 check digit of those before it.
bool erfuelltMod11_10(std::string_view text);

}  // namespace olvernrules_48_0
