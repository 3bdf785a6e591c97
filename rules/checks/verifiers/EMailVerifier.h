#pragma once

#include <set>
#include <string>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// An ASCII e-mail address whose domain ends in a known top-level domain. Its length is left to the format.
class EMailVerifier final : public IFeldtypVordefiniert {
public:
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

/// Adds the names of resources/top-level-domains.txt, in lower case.
void erzeugeTopLevelDomainMenge(std::set<std::string>& menge);

}  // namespace olvernrules_48_0
