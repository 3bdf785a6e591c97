#pragma once

#include <string>

#include "host/api/IPrintDaten.h"
#include "host/api/IProcessingData.h"
#include "host/api/PropertyList.h"

namespace ulvo::print2 {
class ObjectFactory;
}

namespace ulvo::plugin2::iface {

/// Renders the PDF of one data block at a time.
class IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Lays out `druckdaten` as the template text `vorlage` says, under the name that `getProtocolFileName` gives, and
    /// returns a result code. `factory` makes the plug-in's fixations and conditions; their exceptions pass through.
    /// The engine keeps no argument and no object of the factory beyond the call. `reserviert` is null.
    virtual int erstellePdf(IProcessingData& daten, IPrintDaten& druckdaten, print2::ObjectFactory& factory,
                            const PropertyList& eigenschaften, const std::string& vorlage, bool mehrereBloecke,
                            void* reserviert, bool flag) = 0;
};

}  // namespace ulvo::plugin2::iface
