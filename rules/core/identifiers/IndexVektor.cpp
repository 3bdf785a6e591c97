/*
 * Helpers for the plain int vectors that hold indices: search, slices, comparison of tails and
 * parsing. The two slice functions treat bad bounds differently: copySubRange throws or pads with
 * 0, subVector shortens the range or returns nothing.
 */
#include "rules/core/identifiers/IndexVektor.h"

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

int indexOf(const std::vector<int>& werte, int wert) {
    const auto fund = std::ranges::find(werte, wert);
    return fund == werte.end() ? -1 : static_cast<int>(fund - werte.begin());
}

std::vector<int> copySubRange(const std::vector<int>& i_source, std::size_t i_from, std::size_t i_to) {
    if (i_from > i_source.size() || i_from > i_to) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(i_from) + "), i_to (" +
                                    std::to_string(i_to) + ") and the size of input vector i_source (" +
                                    std::to_string(i_source.size()) + ") are incompatible.");
    }
    // A start at the very end gives an empty result without padding: {7, 8} from 2 to 4 is {},
    // whereas from 1 to 4 it is {8, 0, 0}.
    if (i_from == i_source.size()) return {};
    std::vector<int> teil(i_source.data() + i_from, i_source.data() + std::min(i_to, i_source.size()));
    teil.resize(i_to - i_from);
    return teil;
}

std::vector<int> subVector(const std::vector<int>& werte, int von, int bis) {
    const int ende = std::min(bis, static_cast<int>(werte.size()));
    if (von < 0 || ende <= von) return {};
    return {werte.begin() + von, werte.begin() + ende};
}

bool gleichAb(const std::vector<int>& a, const std::vector<int>& b, int ab) {
    // The size test comes first because it keeps b.begin() + ab in range. A position equal to the
    // size gives false, even for two empty vectors.
    return a.size() == b.size() && ab >= 0 && ab < std::ssize(a) && std::equal(a.begin() + ab, a.end(), b.begin() + ab);
}

std::vector<int> parseIntListe(const std::string& text) {
    std::vector<std::string> teile;
    split(text, ',', teile);
    std::vector<int> werte;
    werte.reserve(teile.size());
    for (const auto& teil : teile) werte.push_back(boost::lexical_cast<int>(teil));
    return werte;
}

}  // namespace olvernrules_48_0
