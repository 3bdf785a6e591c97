/*
 * Copies path, indices and Usb number out of an `IIdentifier`, so that the value no longer depends
 * on its source, and orders such values for sorted containers.
 */
#include "rules/core/support/RtExternalIdentifier.h"

#include <tuple>
#include <utility>

namespace olvernrules_48_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& feld)
    : usb_(feld.getUsb()), indizes_(feld.getIndizes()), pfadName_(feld.getPfad()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string pfadName, std::vector<int> indizes, int usb)
    : usb_(usb), indizes_(std::move(indizes)), pfadName_(std::move(pfadName)) {}

IIdentifier* RtExternalIdentifier::clone() const {
    return new RtExternalIdentifier(*this);
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
    // Index lists compare element by element: {1} comes before {1, 2}, and that before {2}.
    return std::tie(pfadName_, usb_, indizes_) < std::tie(other.pfadName_, other.usb_, other.indizes_);
}

}  // namespace olvernrules_48_0
