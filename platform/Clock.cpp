#include "platform/Clock.h"

#include <chrono>

namespace ulvo::platform {

std::int64_t performanceCounterNanoseconds() noexcept {
    return std::chrono::nanoseconds{std::chrono::steady_clock::now().time_since_epoch()}.count();
}

std::time_t systemTime() noexcept {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

std::int64_t systemTimeMicroseconds() noexcept {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t processClock() noexcept {
    return std::clock();
}

std::tm localTime(std::time_t time) noexcept {
    std::tm fields{};
    return ::localtime_r(&time, &fields) ? fields : std::tm{};
}

LocalTimeZone localTimeZone() noexcept {
    static const LocalTimeZone zone = [] {
        ::tzset();
        return LocalTimeZone{static_cast<int>(::timezone / 60), ::daylight != 0};
    }();
    return zone;
}

}  // namespace ulvo::platform
