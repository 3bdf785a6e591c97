#pragma once

#include <string>
#include <string_view>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// One row of the table of predefined field types.
struct VordefinierterTyp {
    std::string_view name;
    const char* errorKey;
    /// The type's one verifier, made on the first call.
    IFeldtypVordefiniert& (*verifier)();
    /// Whether the display setting "KonvertiereSteuernummer" gives the type a display form of its own.
    bool hatDarstellungsform = false;
};

/// Null for an unknown name. Case matters.
const VordefinierterTyp* findeVordefiniertenTyp(std::string_view typName);

/// Throws `std::runtime_error` for an unknown name.
IFeldtypVordefiniert& getFeldtypVerifier(const std::string& typName);

}  // namespace olvernrules_48_0
