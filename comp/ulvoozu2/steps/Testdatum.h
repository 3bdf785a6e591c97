#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "comp/ulvoozu2/steps/ProcessingStep.h"

namespace ulvo::ozu2 {

/// Replaces `referenzZeitpunkt` by the setting "test.datum" (yyyyMMddhhmmss) where that is set. Gives a failure code,
/// and logs why, when it is set for a real case or cannot be read.
int uebernimmTestdatum(const IProcessingParameters& parameter, PluginContext* kontext,
                       boost::posix_time::ptime& referenzZeitpunkt);

}  // namespace ulvo::ozu2
