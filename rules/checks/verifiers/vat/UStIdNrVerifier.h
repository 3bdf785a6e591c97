#pragma once

#include <string>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// A VAT id: a country code, and a national part that satisfies that country's rule.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    static UStIdNrVerifier& getInstance();

    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

/// The nine digits of a German VAT id, without the "DE".
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    static DeutscheUStIdNrVerifier& getInstance();

    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace olvernrules_48_0
