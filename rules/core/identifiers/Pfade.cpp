/*
 * Cuts slash-separated paths such as /A/B/C into prefixes, parents and single steps, and counts
 * their depth.
 */
#include "rules/core/identifiers/Pfade.h"

#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

std::size_t countSlashes(std::string_view text) {
    return zaehleZeichen(text, '/');
}

int getTiefe(std::string_view pfad) {
    return static_cast<int>(countSlashes(pfad)) - 1;
}

std::string getPfadPraefix(std::string_view pfad, std::size_t tiefe) {
    std::size_t ende = 0;
    // Searching from ende + 1 skips the leading slash. For /A/B/C and 1 it stops at 2, then 4,
    // giving /A/B. The npos test ends the loop before ende + 1 could wrap to 0.
    for (std::size_t schritt = 0; schritt <= tiefe && ende != std::string_view::npos; ++schritt) {
        ende = pfad.find('/', ende + 1);
    }
    return std::string(pfad.substr(0, ende));
}

std::string getUebergeordnetenPfad(std::string_view pfad) {
    return std::string(pfad.substr(0, pfad.rfind('/')));
}

std::string getErsterPfadSchritt(std::string_view pfad) {
    if (pfad.empty()) return {};
    pfad.remove_prefix(1);
    return std::string(pfad.substr(0, pfad.find('/')));
}

std::string getLetzterPfadSchritt(std::string_view pfad) {
    const auto trenner = pfad.rfind('/');
    return std::string(trenner == std::string_view::npos ? pfad : pfad.substr(trenner + 1));
}

}  // namespace olvernrules_48_0
