#include "host/runtime/TaxOffices.h"

#include <algorithm>
#include <string_view>

namespace ulvo::host {
namespace {

/// A federal state and the first two digits of its tax-office numbers.
struct Bundesland {
    std::string_view kuerzel;
    int von;
    int bis;
};

constexpr Bundesland bundeslaender[] = {
    {"SL", 10, 10}, {"BE", 11, 11}, {"SH", 21, 21}, {"HH", 22, 22}, {"NI", 23, 23}, {"HB", 24, 24},
    {"HE", 26, 26}, {"RP", 27, 27}, {"BW", 28, 28}, {"BB", 30, 30}, {"ST", 31, 31}, {"SN", 32, 32},
    {"MV", 40, 40}, {"TH", 41, 41}, {"NW", 51, 53}, {"BY", 91, 92},
};

}  // namespace

bool TaxOffices::isBundesfinanzamtsnummer(int finanzamtsnummer) {
    return !getLandeskuerzel(finanzamtsnummer / 100).empty();
}

std::string TaxOffices::getLandeskuerzel(int land) {
    for (const Bundesland& bundesland : bundeslaender) {
        if (bundesland.von <= land && land <= bundesland.bis) return std::string(bundesland.kuerzel);
    }
    return {};
}

bool TaxOffices::isLaenderkuerzel(const std::string& kuerzel) {
    return std::ranges::count(bundeslaender, kuerzel, &Bundesland::kuerzel) > 0;
}

}  // namespace ulvo::host
