#pragma once

#include <string>
#include <vector>

#include "rules/core/meta/IMetaEntity.h"

namespace olvernrules_48_0 {

/// The meta data of a group of fields that may repeat; its keys are in `containerkey`.
class IMetaContainer : public IMetaEntity {
public:
    /// "Annotation" (annotation key) gives its text, or nothing; any other key gives a copy of `getWert`.
    virtual boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const = 0;
};

}  // namespace olvernrules_48_0
