#pragma once

#include <map>
#include <set>
#include <string>

#include "rules/core/identifiers/RtInternalIdentifier.h"

namespace olvernrules_48_0 {

class FeldWerteSpeicher;

/// Patterns for the instances that count in a partial run, by name.
using RelevanzMenge = std::map<std::string, std::set<RtInternalIdentifier>>;

/// Whether some pattern covers the identifier.
bool enthaeltPassenden(const RelevanzMenge& relevante, const RtInternalIdentifier& id);
/// `relevante` is null in a full run, where everything counts.
bool isRelevant(const RtInternalIdentifier& id, const RelevanzMenge* relevante);

/// Whether a rule may read the instance: it passed the formal check and, in a partial run, is relevant. The same must
/// hold for whatever its semantic index goes through. With `mitUmgebenden`, a group answers for all that it encloses.
bool isAuswertbar(const RtInternalIdentifier& id, const FeldWerteSpeicher& speicher, bool mitUmgebenden);
/// The same without following a semantic index.
bool isAuswertbarDirekt(const RtInternalIdentifier& id, const FeldWerteSpeicher& speicher, bool mitUmgebenden);

/// Whether a key that selects no row of the group may belong to a row that the run cannot see.
bool isSchluesselzeileVerloren(const RtInternalIdentifier& gruppe, const FeldWerteSpeicher& speicher);

}  // namespace olvernrules_48_0
