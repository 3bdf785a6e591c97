#pragma once

#include <string>

namespace ulvo::plugin2::iface {

/// What a plug-in has read from a request, kept by the host between the calls of a service.
class INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Describes the payload in the host's log.
    virtual void dump() const = 0;
};

/// One data block of a payload.
class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenTicket() const = 0;
};

}  // namespace ulvo::plugin2::iface
