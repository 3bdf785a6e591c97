#include "rules/checks/catalogue/UtilFehlerLookup.h"

#include <string_view>

#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

std::string UtilFehlerLookup::getFehlertext(const std::string& errorKey, int fehlerId) const {
    std::string text = DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
    const auto doppelpunkt = text.find(':');
    if (!text.starts_with("Feld") || doppelpunkt == std::string::npos) return text;
    return trimLinks(std::string_view(text).substr(doppelpunkt + 1), " \t\n\v\f\r");
}

}  // namespace olvernrules_48_0
