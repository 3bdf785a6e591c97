/*
 * Matches an address against one pattern and then looks up the last label of its domain in a set
 * of known top-level domains. The set is built once, on the first address that matches, and is
 * shared by later calls. Names and label are both put in lower case, so capitals make no
 * difference.
 */
#include "rules/checks/verifiers/EMailVerifier.h"

#include <cstddef>
#include <vector>

#include "resources/topLevelDomains.h"
#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/core/support/Regex.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

const std::set<std::string>& topLevelDomains() {
    static const auto menge = [] {
        std::set<std::string> namen;
        erzeugeTopLevelDomainMenge(namen);
        return namen;
    }();
    return menge;
}

}  // namespace

void erzeugeTopLevelDomainMenge(std::set<std::string>& menge) {
    std::vector<std::string> zeilen;
    split(ulvo::resources::topLevelDomains.bytes, '\n', zeilen);
    // The first line names the version of the list.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        // Blank lines are left out so that the empty string does not become a known domain.
        if (!zeilen[i].empty()) menge.insert(toLower(zeilen[i]));
    }
}

unsigned EMailVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    // Group 1 is the first label of the domain, group 2 the last of any further ones.
    static const Regex aufbau(R"([a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@)"
                              R"(([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))"
                              R"((?:\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*)");
    RegexMatcher adresse(aufbau, wert);
    if (!adresse.matches()) return fehlerid::eMail;
    const auto letztesLabel = adresse.groupView(adresse.groupView(2).empty() ? 1 : 2);
    return topLevelDomains().contains(toLower(letztesLabel)) ? fehlerid::gueltig : fehlerid::eMail;
}

}  // namespace olvernrules_48_0
