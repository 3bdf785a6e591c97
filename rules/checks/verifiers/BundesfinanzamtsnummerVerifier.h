#pragma once

#include <string>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// The four-digit number of a tax office that the data service knows. Without a service, any value passes.
class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
public:
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace olvernrules_48_0
