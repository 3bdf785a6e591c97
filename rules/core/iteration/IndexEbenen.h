#pragma once

#include <set>
#include <vector>

#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "rules/core/identifiers/TupelMenge.h"

namespace olvernrules_48_0 {

/// The index prefixes that occur in the data of a run, so that a large iteration can skip the others.
/// A prefix is a Usb number followed by the first indices of an instance, from none to all.
class IndexEbenen {
public:
    void registriere(const RtInternalIdentifier& id);

    /// With `ebene` >= 0, any index on that level will do when the prefix reaches beyond it. The first such question
    /// for a level prepares the answers; instances registered later are not found that way.
    bool enthaelt(std::vector<int> praefix, int ebene);

private:
    void ergaenzeVarianten(std::size_t ebene);

    TupelMenge praefixe_;
    std::set<int> erweitert_;
};

}  // namespace olvernrules_48_0
