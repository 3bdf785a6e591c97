#pragma once

#include "generated/common/Validator.h"

/// Applies for the right to retrieve a data owner's tax data.
namespace ulvo_spezrechtantrag_3 {

/// `XQValidator_ulvo_spezrechtantrag_3` and its family.
ZIBO_DECLARE_VALIDATOR(ulvo_spezrechtantrag_3);

}  // namespace ulvo_spezrechtantrag_3
