#pragma once

#include "generated/common/Validator.h"

/// Activates a requested right with its code.
namespace ulvo_spezrechtfreischaltung_1 {

/// `XQValidator_ulvo_spezrechtfreischaltung_1` and its family.
ZIBO_DECLARE_VALIDATOR(ulvo_spezrechtfreischaltung_1);

}  // namespace ulvo_spezrechtfreischaltung_1
