#pragma once

#include "generated/common/Validator.h"

/// Lists requests by search criteria. It has no rules, only the formal check.
namespace ulvo_spezrechtliste_3 {

/// `XQValidator_ulvo_spezrechtliste_3` and its family.
ZIBO_DECLARE_VALIDATOR(ulvo_spezrechtliste_3);

}  // namespace ulvo_spezrechtliste_3
