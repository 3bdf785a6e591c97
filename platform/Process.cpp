/*
 * Hides getpid() behind a plain int, so callers need no POSIX header.
 */
#include "platform/Process.h"

#include <unistd.h>

namespace ulvo::platform {

int processId() noexcept {
    return ::getpid();
}

}  // namespace ulvo::platform
