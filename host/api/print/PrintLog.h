#pragma once

#include <string>

#include "host/api/Factories.h"

namespace ulvo::print2 {

/// The log of the print library and the engine. The line is dropped when the host has no logger.
inline void logToHost(int level, const std::string& text) {
    using namespace plugin2::iface;
    const auto factory = reinterpret_cast<LoggerFactory>(getFactoryFuncById(FactoryId::logger));
    if (IPluginLogger* logger = factory != nullptr ? factory() : nullptr) logger->log(level, text);
}

}  // namespace ulvo::print2
