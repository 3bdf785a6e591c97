#pragma once

namespace olvernrules_48_0 {

/// The unit codes of generated rules. Any other code means seconds.
enum class Zeiteinheit : int { JAHR = 1, MONAT = 2, TAG = 5, STUNDE = 11, MINUTE = 12, SEKUNDE = 13 };

}  // namespace olvernrules_48_0
