#pragma once

#include <map>
#include <memory>
#include <string>

#include "rules/checks/verifiers/vat/UstIdNrValidator.h"

namespace olvernrules_48_0 {

/// The validators by country code. Greece is "EL".
using UstIdNrValidatorRegistry = std::map<std::string, std::unique_ptr<const IUstIdNrValidator>>;

UstIdNrValidatorRegistry erzeugeUstIdNrValidatorRegistry();
/// The process's one registry, built on the first call.
const UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry();

/// Null for an unknown code. Case matters.
const IUstIdNrValidator* findeUstIdNrValidator(const UstIdNrValidatorRegistry& registry, const std::string& code);

}  // namespace olvernrules_48_0
