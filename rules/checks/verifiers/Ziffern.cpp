#include "rules/checks/verifiers/Ziffern.h"

#include <algorithm>
#include <numeric>

#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

int gewichteteSumme(std::span<const int> ziffern, std::initializer_list<int> gewichte) {
    const auto gewichtet = ziffern.first(std::min(ziffern.size(), gewichte.size()));
    return std::inner_product(gewichtet.begin(), gewichtet.end(), gewichte.begin(), 0);
}

bool erfuelltMod11_10(std::string_view text) {
    if (!istZiffernfolge(text)) return false;
    int produkt = 10;
    for (const char zeichen : text.substr(0, text.size() - 1)) {
        const int summe = (produkt + alsZiffer(zeichen)) % 10;
        produkt = 2 * (summe == 0 ? 10 : summe) % 11;
    }
    return (11 - produkt) % 10 == alsZiffer(text.back());
}

}  // namespace olvernrules_48_0
