#pragma once

#include <string>
#include <vector>

#include "rules/core/meta/IMetaEntity.h"

namespace olvernrules_48_0 {

/// A data kind may own one of each. The runtime only keeps and destroys them.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

/// The meta data of one data kind; its keys are in `datenartkey`.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// Answers the keys that take one `std::string` (see `suche` in Schluessel.h); any other key gives a copy of
    /// `getWert`. Throws `std::runtime_error` for parameters of the wrong number or type.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
};

}  // namespace olvernrules_48_0
