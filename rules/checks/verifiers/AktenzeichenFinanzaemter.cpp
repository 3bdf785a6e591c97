/*
 * Keeps the listed tax-office numbers as a constant table of inclusive ranges and answers two
 * kinds of question from it. A single number is looked up by binary search, while the numbers that
 * share two leading digits are gathered by a pass over the whole table. The search needs ranges
 * that do not overlap and whose upper ends rise; the assertion below the table covers the order of
 * the ends.
 */
#include "rules/checks/verifiers/AktenzeichenFinanzaemter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace olvernrules_48_0 {
namespace {

/// Inclusive; both ends have the same two leading digits.
struct Nummernbereich {
    int von;
    int bis;
};

// clang-format off
constexpr Nummernbereich finanzamtsnummernNachLand[] = {
    {1010, 1010}, {1055, 1055}, {1060, 1060},
    {1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199},
    {2171, 2192},
    {2216, 2216},
    {2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341}, {2343, 2361}, {2363, 2370}, {2375, 2376},
        {2378, 2379}, {2388, 2388},
    {2457, 2457}, {2477, 2477},
    {2601, 2647},
    {2701, 2702}, {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724}, {2726, 2727}, {2729, 2732}, {2735, 2735},
        {2740, 2744},
    {2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871}, {2874, 2874},
        {2876, 2891}, {2899, 2899},
    {3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065},
    {3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119},
    {3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220}, {3222, 3224}, {3227, 3228},
        {3232, 3232}, {3236, 3239},
    {4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090},
    {4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171},
    {5101, 5183},
    {5201, 5283},
    {5301, 5384},
    {9102, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9127}, {9131, 9132}, {9134, 9134}, {9138, 9142},
        {9151, 9154}, {9156, 9157}, {9159, 9159}, {9161, 9163}, {9168, 9171},
    {9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235}, {9241, 9241}, {9244, 9244},
        {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259},
};
// clang-format on
static_assert(std::ranges::is_sorted(finanzamtsnummernNachLand, {}, &Nummernbereich::bis));

}  // namespace

bool istGelistetesFinanzamt(int finanzamtsnummer) {
    // Finds the first range that ends at or after the number, the only one that can hold it. For
    // 1115 that is 1116 to 1127, which starts too high, so 1115 is not listed; 1120 gets the same
    // range and is.
    const auto* bereich =
        std::ranges::lower_bound(finanzamtsnummernNachLand, finanzamtsnummer, {}, &Nummernbereich::bis);
    // A number above the last range yields the end of the table, which must not be read.
    return bereich != std::end(finanzamtsnummernNachLand) && bereich->von <= finanzamtsnummer;
}

std::set<int> erzeugeBundeslandTabelle(int praefix) {
    std::set<int> nummern;
    for (const auto& bereich : finanzamtsnummernNachLand) {
        // Integer division leaves the two leading digits, as in 2313 / 100 = 23, and the lower end
        // speaks for the whole range.
        if (bereich.von / 100 != praefix) continue;
        for (int nummer = bereich.von; nummer <= bereich.bis; ++nummer) nummern.insert(nummer);
    }
    if (nummern.empty()) {
        throw std::invalid_argument("Die übergebene Bundeslandnummer \"" + std::to_string(praefix) +
                                    "\" ist nicht gültig");
    }
    return nummern;
}

}  // namespace olvernrules_48_0
