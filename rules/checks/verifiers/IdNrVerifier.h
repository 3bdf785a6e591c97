#pragma once

#include <string>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// The eleven-digit tax identification number of a person. One that begins with 0 is a test number.
class IdNrVerifier final : public IFeldtypVordefiniert {
public:
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

/// The business identification number: "DE" and nine digits, built like a German VAT id.
class WIdNrVerifier final : public IFeldtypVordefiniert {
public:
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace olvernrules_48_0
