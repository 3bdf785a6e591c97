#pragma once

#include <map>
#include <set>
#include <string>

#include "rules/core/support/IDaten.h"
#include "rules/core/support/ILogger.h"
#include "rules/core/support/RtExternalIdentifier.h"

namespace olvernrules_48_0 {

/// A named condition that the application evaluates for a rule.
class IApplikationsBed {
public:
    /// True makes the asking rule report. `relevanteFelder` is empty in a full run; `fehlerhafteFelder` are the
    /// instances that failed the formal check.
    virtual bool evaluate(const IDaten* daten, const IIdentifier& feld,
                          const std::set<const IIdentifier*>& relevanteFelder,
                          const std::set<RtExternalIdentifier>& fehlerhafteFelder, ILogger* logger) = 0;
    virtual ~IApplikationsBed() = default;
};

/// The conditions of a run by name; borrowed.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

}  // namespace olvernrules_48_0
