#pragma once

#include "generated/common/Validator.h"

/// Takes part in the retrieval of tax data.
namespace ulvo_spezrechtteilnahme_1 {

/// `XQValidator_ulvo_spezrechtteilnahme_1` and its family.
ZIBO_DECLARE_VALIDATOR(ulvo_spezrechtteilnahme_1);

}  // namespace ulvo_spezrechtteilnahme_1
