#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/core/iteration/Auswertbarkeit.h"

namespace olvernrules_48_0 {

// What follows from the instances that a partial run names. All identifiers here are patterns.

/// The fields of the container instance and of all containers below it.
std::vector<RtInternalIdentifier> felderUnter(const RtInternalIdentifier& container, const IMetaDataValidierung& meta);

/// For each field, the narrowest pattern that covers all its relevant instances. Containers are left out.
std::map<std::string, RtInternalIdentifier> einMusterJeFeld(const std::set<RtInternalIdentifier>& relevante,
                                                            const IMetaDataValidierung& meta);

/// The group instances in which every repetition of every field and sub-group is relevant.
RelevanzMenge ganzRelevanteGruppen(const std::set<RtInternalIdentifier>& relevante, const IMetaDataValidierung& meta);

}  // namespace olvernrules_48_0
