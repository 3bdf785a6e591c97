#pragma once

#include <string>

#include "rules/checks/catalogue/DefaultFehlerLookup.h"

namespace olvernrules_48_0 {

/// The verifiers' texts without their leading "Feld '...':", for messages that belong to no field.
class UtilFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string getFehlertext(const std::string& errorKey, int fehlerId) const override;
};

}  // namespace olvernrules_48_0
