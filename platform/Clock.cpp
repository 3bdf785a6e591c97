#include "platform/Clock.h"

#include <chrono>

namespace ulvo::platform {

std::int64_t performanceCounterNanoseconds() noexcept {
    return std::chrono::nanoseconds{std::chrono::steady_clock::now().time_since_epoch()}.count();
}

std::time_t systemTime() noexcept {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace ulvo::platform
