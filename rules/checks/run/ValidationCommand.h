#pragma once

#include <map>
#include <set>
#include <string>

#include "rules/checks/run/CheckCommand.h"

namespace olvernrules_48_0 {

/// Validates one data set: the formal check, then the rules as far as the mode allows. Good for one call.
class ValidationCommand final : public CheckCommand {
public:
    using CheckCommand::CheckCommand;

    void checkAll(IDaten* daten, const std::map<std::string, IApplikationsBed*>& bedingungen, IErgebnis* ergebnis);

    /// Checks only the values of the relevant instances, a container standing for all fields below it, and runs the
    /// rules of their fields. The rules object is handed fields only, never a container.
    void check(IDaten* daten, const std::set<const IIdentifier*>& relevanteFelder,
               const std::map<std::string, IApplikationsBed*>& bedingungen, IErgebnis* ergebnis);

private:
    std::set<RtInternalIdentifier> sammleRelevante(const std::set<const IIdentifier*>& relevanteFelder);
    void hinterlegeRelevante(const std::set<RtInternalIdentifier>& relevante);
};

}  // namespace olvernrules_48_0
