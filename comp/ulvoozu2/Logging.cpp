/*
 * Fetches the host's logger and writes the entry and exit lines of `TraceScope` through `log`,
 * which drops them when there is no logger.
 */
#include "comp/ulvoozu2/Logging.h"

#include "host/api/Factories.h"

namespace ulvo::ozu2 {

using namespace plugin2::iface;

IPluginLogger* getLogger() {
    // Looked up once, at the first call, and a null result is kept too. The factory itself is
    // called each time.
    static const auto factory = reinterpret_cast<LoggerFactory>(getFactoryFuncById(FactoryId::logger));
    return factory != nullptr ? factory() : nullptr;
}

TraceScope::TraceScope(int level, const char* functionName) : level_(level), functionName_(functionName) {
    log(level_, "{{ Einstieg >>", functionName_, "<<");
}

TraceScope::~TraceScope() {
    log(level_, "}} Ausstieg >>", functionName_, "<<");
}

}  // namespace ulvo::ozu2
