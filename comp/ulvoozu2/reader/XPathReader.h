#pragma once

#include <cstddef>
#include <string>

#include "host/api/IProcessingData.h"
#include "host/api/PluginContext.h"

namespace ulvo::ozu2 {

class OZUNutzdatenListe;
class XPathMapping;

/// Reads the XML text of one request into data blocks, in a single pass. Built for one request and one thread.
///
/// A document that cannot be read gives a result code and a log line; only `std::bad_alloc`, and exceptions that are
/// no `std::exception`, pass to the caller.
class XPathReader {
public:
    /// `kontext` stays the caller's. Without `mehrereNutzdatenbloecke` a second data block is refused.
    XPathReader(plugin2::iface::PluginContext* kontext, bool mehrereNutzdatenbloecke);

    /// Replaces the payload of `job` by an OZUNutzdatenListe of what its XML holds. After a failure that list has the
    /// blocks that were complete by then; after success the job is also told where the data part lies.
    int readOlvernData(plugin2::iface::IProcessingData& job, const XPathMapping& mapping);

    /// Appends the data blocks of `xml` to `liste`.
    int readXml(OZUNutzdatenListe& liste, const XPathMapping& mapping, const std::string& xml);

private:
    plugin2::iface::PluginContext* kontext_;
    bool mehrereNutzdatenbloecke_;
    // The data part of the text last read, as byte offsets; never reversed.
    std::size_t datenBeginn_ = 0;
    std::size_t datenEnde_ = 0;
};

}  // namespace ulvo::ozu2
