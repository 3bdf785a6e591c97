#pragma once

#include <cstdint>
#include <ctime>

namespace ulvo::platform {

/// Nanoseconds since an arbitrary start. Never goes backwards, so only differences mean anything.
std::int64_t performanceCounterNanoseconds() noexcept;

/// Whole seconds since 1970-01-01 00:00:00 UTC by the system clock.
std::time_t systemTime() noexcept;

}  // namespace ulvo::platform
