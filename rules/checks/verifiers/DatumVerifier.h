#pragma once

#include <string>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// A month as MM.JJ.
class DatumMMJJVerifier final : public IFeldtypVordefiniert {
public:
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

/// A day as TT.MM.JJ. Every fourth year is a leap year, 00 included.
class DatumTTMMJJVerifier final : public IFeldtypVordefiniert {
public:
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace olvernrules_48_0
