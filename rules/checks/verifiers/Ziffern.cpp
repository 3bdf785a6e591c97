/*
 * Turns text into digits and does the sums that check-digit rules build on. The text functions
 * report unsuitable input through an empty result, `nullopt` or false, while the cross-sum
 * functions throw for a negative number.
 */
#include "rules/checks/verifiers/Ziffern.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>

#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

void verlangeNichtNegativ(int n) {
    if (n < 0) throw std::domain_error("Parameter ist negativ.");
}

}  // namespace

std::vector<int> alsZiffern(std::string_view text) {
    if (!istZiffernfolge(text)) return {};
    std::vector<int> ziffern(text.size());
    std::ranges::transform(text, ziffern.begin(), alsZiffer);
    return ziffern;
}

std::optional<int> liesGanzzahl(std::string_view text) {
    const bool plus = text.starts_with('+');
    // One sign at most is skipped, so "+-5" fails here. `from_chars` reads a minus but no plus,
    // which is why only the plus is cut off.
    if (!istZiffernfolge(text.substr(plus || text.starts_with('-') ? 1 : 0))) return std::nullopt;
    if (plus) text.remove_prefix(1);
    int zahl = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), zahl).ec != std::errc{}) return std::nullopt;
    return zahl;
}

int einerstelle(int n) {
    verlangeNichtNegativ(n);
    return n % 10;
}

int quersumme(int n) {
    verlangeNichtNegativ(n);
    int summe = 0;
    for (; n > 0; n /= 10) summe += n % 10;
    return summe;
}

int einstelligeQuersumme(int n) {
    verlangeNichtNegativ(n);
    while (n >= 10) n = quersumme(n);
    return n;
}

int gewichteteSumme(std::span<const int> ziffern, std::span<const int> gewichte) {
    // `inner_product` is bounded by the first range alone, so the digits are cut to the number of
    // weights. Callers rely on this to leave a trailing check digit unweighted.
    const auto gewichtet = ziffern.first(std::min(ziffern.size(), gewichte.size()));
    return std::inner_product(gewichtet.begin(), gewichtet.end(), gewichte.begin(), 0);
}

bool erfuelltMod11_10(std::string_view text) {
    if (!istZiffernfolge(text)) return false;
    int produkt = 10;
    for (const char zeichen : text.substr(0, text.size() - 1)) {
        // A sum of 0 counts as 10, which keeps `produkt` within 1 to 10. For "19": 10 + 1 gives 1,
        // doubled 2, and 11 - 2 is the check digit 9.
        const int summe = (produkt + alsZiffer(zeichen)) % 10;
        produkt = 2 * (summe == 0 ? 10 : summe) % 11;
    }
    return (11 - produkt) % 10 == alsZiffer(text.back());
}

}  // namespace olvernrules_48_0
