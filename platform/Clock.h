#pragma once

#include <cstdint>
#include <ctime>

namespace ulvo::platform {

/// Nanoseconds since an arbitrary start. Never goes backwards, so only differences mean anything.
std::int64_t performanceCounterNanoseconds() noexcept;

/// Whole seconds since 1970-01-01 00:00:00 UTC by the system clock.
std::time_t systemTime() noexcept;

/// The same in microseconds.
std::int64_t systemTimeMicroseconds() noexcept;

/// The processor time that this process has used, in ticks.
std::int64_t processClock() noexcept;

/// All fields are 0 for a time that cannot be broken down.
std::tm localTime(std::time_t time) noexcept;

struct LocalTimeZone {
    int minutesWest;  ///< Of standard time.
    bool hasDaylightSaving;
};

/// Read once per process.
LocalTimeZone localTimeZone() noexcept;

}  // namespace ulvo::platform
