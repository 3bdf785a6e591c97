/*
 * Passes the messages of the rules runtime to the log, each with the fixed prefix and a log level.
 * The settings object is fetched once in the constructor, but isDebugEnabled asks it anew at each
 * call. The writing methods do not ask it, so a caller that wants to spare itself the building of
 * a text has to ask first.
 */
#include "comp/ulvoozu2/adapters/OzuLoggerAdapter.h"

#include <string_view>

#include "comp/ulvoozu2/HostServices.h"
#include "comp/ulvoozu2/Logging.h"

namespace ulvo::ozu2 {
namespace {

constexpr std::string_view praefix = "OZU  ";

}  // namespace

OzuLoggerAdapter::OzuLoggerAdapter(plugin2::iface::PluginContext* kontext)
    : einstellungen_(getEinstellungen(kontext)) {}

void OzuLoggerAdapter::debug(const std::string& text) {
    log(loglevel::debug, praefix, text);
}

void OzuLoggerAdapter::info(const std::string& text) {
    log(loglevel::debug, praefix, text);
}

void OzuLoggerAdapter::trace(const std::string& text) {
    log(loglevel::trace, praefix, text);
}

void OzuLoggerAdapter::warn(const std::string& text) {
    log(loglevel::warning, praefix, text);
}

void OzuLoggerAdapter::error(const std::string& text) {
    log(loglevel::error, praefix, text);
}

void OzuLoggerAdapter::fatal(const std::string& text) {
    log(loglevel::error, praefix, text);
}

bool OzuLoggerAdapter::isDebugEnabled() const {
    if (einstellungen_ == nullptr) return false;
    bool eingeschaltet = false;
    const int antwort = einstellungen_->getBool(einstellung::logRegeln, eingeschaltet);
    // The flag counts only if the host reports the setting as found.
    return antwort == plugin2::iface::IEinstellungen::gefunden && eingeschaltet;
}

}  // namespace ulvo::ozu2
