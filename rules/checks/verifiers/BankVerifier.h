#pragma once

#include <string>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// A bank identifier code of eight or eleven characters, from a country of the European payment area.
class BICVerifier final : public IFeldtypVordefiniert {
public:
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

/// An international bank account number from the European payment area, written without blanks.
class IBANVerifier final : public IFeldtypVordefiniert {
public:
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace olvernrules_48_0
