#pragma once

namespace ulvo::platform {

int processId() noexcept;

}  // namespace ulvo::platform
