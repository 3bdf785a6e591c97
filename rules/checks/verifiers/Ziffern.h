#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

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

/// Each digit times the weight at its position, summed as far as the shorter list reaches.
int gewichteteSumme(std::span<const int> ziffern, std::initializer_list<int> gewichte);

/// Whether the text is all digits and ends in the ISO/IEC 7064 MOD 11,10 check digit of those before it.
bool erfuelltMod11_10(std::string_view text);

}  // namespace olvernrules_48_0
