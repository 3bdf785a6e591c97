#pragma once

#include <string>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// The abbreviation of a federal state that the data service knows. Without a service, any value passes.
class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
public:
    static LaenderkuerzelVerifier& getInstance();

    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace olvernrules_48_0
