#pragma once

#include "generated/common/Validator.h"

/// Cancels a request.
namespace ulvo_spezrechtstorno_3 {

/// `XQValidator_ulvo_spezrechtstorno_3` and its family.
ZIBO_DECLARE_VALIDATOR(ulvo_spezrechtstorno_3);

}  // namespace ulvo_spezrechtstorno_3
