#pragma once

#include <cstdint>

namespace olvernrules_48_0 {

/// Which parts of a date may be left open. Each kind includes those before it.
enum class Teilbekanntheit : std::int32_t { Bekannt = 0, TagOptional = 1, MonatOptional = 2, JahrOptional = 3 };

}  // namespace olvernrules_48_0
