/*
 * Whether an instance can be read follows from the store's fault marks and, in a partial run, from
 * the relevance patterns. An identifier with a semantic index is judged in steps: the field it
 * refers to, the group, then the row it resolves to. Each step goes through `isAuswertbarDirekt`,
 * and the first that fails settles the answer.
 */
#include "rules/core/iteration/Auswertbarkeit.h"

#include <algorithm>

#include "rules/checks/run/FeldWerteSpeicher.h"

namespace olvernrules_48_0 {

bool enthaeltPassenden(const RelevanzMenge& relevante, const RtInternalIdentifier& id) {
    const auto eintrag = relevante.find(id.getPfadName());
    if (eintrag == relevante.end()) return false;
    // The exact lookup comes first because it spares the walk over all patterns of that name.
    return eintrag->second.contains(id) ||
           std::ranges::any_of(eintrag->second, [&](const RtInternalIdentifier& muster) { return muster.passtZu(id); });
}

bool isRelevant(const RtInternalIdentifier& id, const RelevanzMenge* relevante) {
    return relevante == nullptr || enthaeltPassenden(*relevante, id);
}

bool isAuswertbar(const RtInternalIdentifier& id, const FeldWerteSpeicher& speicher, bool mitUmgebenden) {
    const SemanticIndexSpec& spec = id.getSemanticIndexSpec();
    if (spec.isLeer()) return isAuswertbarDirekt(id, speicher, mitUmgebenden);
    if (spec.isReferenz() && !isAuswertbarDirekt(*spec.getReferenz(), speicher, mitUmgebenden)) return false;

    const RtInternalIdentifier gruppe = speicher.resolveIdentifier(speicher.getGruppenIdentifier(id));
    if (!isAuswertbarDirekt(gruppe, speicher, mitUmgebenden)) return false;

    const RtInternalIdentifier instanz = speicher.resolveIdentifier(id);
    // A key without a row is itself a usable result, unless the row may merely be out of sight.
    if (enthaeltUnbekannteZeile(instanz) && isSchluesselzeileVerloren(gruppe, speicher)) return false;
    return isAuswertbarDirekt(instanz, speicher, mitUmgebenden);
}

bool isAuswertbarDirekt(const RtInternalIdentifier& id, const FeldWerteSpeicher& speicher, bool mitUmgebenden) {
    if (speicher.isFehlerhaft(id, mitUmgebenden)) return false;
    if (!speicher.isTeilvalidierung()) return true;
    if (!enthaeltPassenden(speicher.getRelevanteNachPfad(), id)) return false;
    // Relevance of the enclosing group is asked only for absolute identifiers, and only on top of
    // the instance's own relevance.
    return !mitUmgebenden || !isAbsolut(id) || enthaeltPassenden(speicher.getRelevanteGruppen(), id);
}

bool isSchluesselzeileVerloren(const RtInternalIdentifier& gruppe, const FeldWerteSpeicher& speicher) {
    if (speicher.isGruppeVorhanden(gruppe)) return true;
    // A full run sees all rows, so an absent group instance is really absent there.
    if (!speicher.isTeilvalidierung()) return false;
    std::vector<int> jedeZeile = gruppe.getIndizes();
    // The row is the second index from the end: {3, 2, 1} becomes {3, any, 1}, which asks about
    // the group as a whole instead of one row.
    if (jedeZeile.size() >= 2) jedeZeile[jedeZeile.size() - 2] = INDEX_BELIEBIG;
    return !enthaeltPassenden(speicher.getRelevanteNachPfad(),
                              {gruppe.getPfadName(), std::move(jedeZeile), USB_OHNE_NUMMERIERUNG});
}

}  // namespace olvernrules_48_0
