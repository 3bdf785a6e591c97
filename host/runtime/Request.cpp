#include "host/runtime/Request.h"

namespace ulvo::host {

Request::Request(RequestOptions options, std::string xml)
    : options_(std::move(options)), xml_(std::move(xml)), testmerker_(options_.testfall ? "Testfall" : "") {}

void Request::setNutzdaten(plugin2::iface::INutzdaten* nutzdaten) {
    // The former payload goes back to the plug-in, which destroys it.
    [[maybe_unused]] const auto* former = nutzdaten_.release();
    nutzdaten_.reset(nutzdaten);
}

Request::Empfaenger& Request::empfaengerToSet() {
    if (!empfaenger_) empfaenger_ = Empfaenger{};
    return *empfaenger_;
}

}  // namespace ulvo::host
