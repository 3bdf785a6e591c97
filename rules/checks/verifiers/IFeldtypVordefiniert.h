#pragma once

#include <string>
#include <utility>

namespace olvernrules_48_0 {

class IDefdatenSteuernummer;

/// The verifier of one predefined field type. There is one per type, shared by all threads. `defdaten` may be null.
class IFeldtypVordefiniert {
public:
    /// The converted value, and a message that is empty when the conversion succeeded.
    using Konvertierung = std::pair<std::string, std::string>;

    virtual ~IFeldtypVordefiniert() = default;

    /// `fehlerid::gueltig`, or the `fehlerid` of the first fault found.
    virtual unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const = 0;

    /// Most types have one form only, and keep these two as they are.
    virtual Konvertierung konvertiereNachIntern(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
        return {wert, {}};
    }
    virtual Konvertierung konvertiereNachDarstellung(const std::string& wert,
                                                     IDefdatenSteuernummer* /*defdaten*/) const {
        return {wert, {}};
    }
};

}  // namespace olvernrules_48_0
