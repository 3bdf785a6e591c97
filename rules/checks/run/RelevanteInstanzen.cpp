/*
 * Works out which fields and groups follow from the patterns of a partial run, using the meta data
 * for structure and repetition limits. A container can be spread over the fields below it, the
 * patterns of a field can be merged into one, and groups can be found whose members are all
 * covered. That last search runs from the innermost groups outwards, since a complete group counts
 * as a member of the one around it.
 */
#include "rules/checks/run/RelevanteInstanzen.h"

#include <algorithm>
#include <functional>

#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"

namespace olvernrules_48_0 {

namespace {

void sammleFelder(const std::string& pfad, const IMetaDataValidierung& meta, std::vector<std::string>& namen) {
    for (const auto& name : meta.getFelder(pfad)) namen.push_back(name);
    for (const auto& unterContainer : meta.getUnterContainer(pfad)) sammleFelder(unterContainer, meta, namen);
}

// Positions that differ become wildcards: {1, 2, 3} widened by {1, 4, 3} gives {1, INDEX_BELIEBIG,
// 3}. The result may therefore match instances that neither pattern named.
void erweitere(RtInternalIdentifier& muster, const RtInternalIdentifier& id) {
    std::vector<int> indizes = muster.getIndizes();
    for (std::size_t i = 0; i < std::min(indizes.size(), id.getIndizes().size()); ++i) {
        if (indizes[i] != id.getIndizes()[i]) indizes[i] = INDEX_BELIEBIG;
    }
    muster.setIndizes(indizes);
    if (muster.getUsb() != id.getUsb()) muster.setUsb(INDEX_BELIEBIG);
}

bool decktAlleWiederholungen(const RtInternalIdentifier& id, const IMetaDataValidierung& meta) {
    if (id.getIndizes().empty()) return false;
    const std::string& name = id.getPfadName();
    const auto& maxima = isAbsolut(id) ? meta.getContainerMaxIndices(name) : meta.getMaxIndices(name);
    // Index 1 covers everything if the last level cannot repeat. With a maximum of 5 it is one
    // repetition among several, and just the wildcard will do.
    return getLetzterIndex(id) == INDEX_BELIEBIG || (getLetzterIndex(id) == 1 && maxima.back() <= 1);
}

/// For the instances of one group, the names of the fields and sub-groups that are wholly relevant in them.
using Mitglieder = std::map<RtInternalIdentifier, std::set<std::string>>;

// `fehlende` is taken by value because it is used up here. Several patterns can complete an
// instance together: for {1, 2}, names listed under {1, INDEX_BELIEBIG} count as well as those
// under {1, 2}.
bool isVollzaehlig(const RtInternalIdentifier& instanz, const Mitglieder& mitglieder, std::set<std::string> fehlende) {
    for (const auto& [muster, namen] : mitglieder) {
        if (!muster.passtZu(instanz)) continue;
        for (const auto& name : namen) fehlende.erase(name);
    }
    return fehlende.empty();
}

}  // namespace

std::vector<RtInternalIdentifier> felderUnter(const RtInternalIdentifier& container, const IMetaDataValidierung& meta) {
    std::vector<std::string> namen;
    sammleFelder(container.getPfadName(), meta, namen);

    std::vector<RtInternalIdentifier> felder;
    for (const auto& name : namen) {
        // The indices of the container are kept and deeper levels are left open: {2} becomes {2,
        // INDEX_BELIEBIG, INDEX_BELIEBIG} for a field with three indices.
        std::vector<int> indizes = container.getIndizes();
        // A pattern with another number of indices would match nothing, and the field would go unchecked.
        indizes.resize(meta.getMaxIndices(name).size(), INDEX_BELIEBIG);
        felder.emplace_back(name, std::move(indizes), container.getUsb());
    }
    return felder;
}

std::map<std::string, RtInternalIdentifier> einMusterJeFeld(const std::set<RtInternalIdentifier>& relevante,
                                                            const IMetaDataValidierung& meta) {
    std::map<std::string, RtInternalIdentifier> muster;
    for (const auto& id : relevante) {
        if (!meta.isFeld(id.getPfadName())) continue;
        const auto [eintrag, neu] = muster.try_emplace(id.getPfadName(), id);
        // The first pattern of a field is taken as it is; each further one can only widen it.
        if (!neu) erweitere(eintrag->second, id);
    }
    return muster;
}

RelevanzMenge ganzRelevanteGruppen(const std::set<RtInternalIdentifier>& relevante, const IMetaDataValidierung& meta) {
    // In descending order a group comes before those around it, which it may complete.
    std::map<std::string, Mitglieder, std::greater<>> offen;
    const auto trageEin = [&](const RtInternalIdentifier& id) {
        const auto gruppe = getUmgebendeGruppe(id, meta);
        if (gruppe && decktAlleWiederholungen(id, meta)) offen[gruppe->getPfadName()][*gruppe].insert(id.getPfadName());
    };
    std::ranges::for_each(relevante, trageEin);

    RelevanzMenge gruppen;
    while (!offen.empty()) {
        // Taking the node out keeps its instances in place while trageEin adds to `offen` inside
        // the loop.
        const auto gruppe = offen.extract(offen.begin());
        const std::set<std::string> alleMitglieder = meta.getContainerListe(gruppe.key());
        for (const auto& [instanz, namen] : gruppe.mapped()) {
            if (!isVollzaehlig(instanz, gruppe.mapped(), alleMitglieder)) continue;
            gruppen[gruppe.key()].insert(instanz);
            // A complete group is entered like a field, and under the same condition: it must
            // cover all its own repetitions to count for the group around it.
            trageEin(instanz);
        }
    }
    return gruppen;
}

}  // namespace olvernrules_48_0
