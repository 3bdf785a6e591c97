/*
 * Stores each identifier as a head number plus its indices, so name, Usb number and semantic index
 * are kept once per distinct head. insert and find first resolve the head through findeKopf and
 * then ask the TupelMenge; operator[] puts the pieces together again. A head's number is its
 * position in koepfe_, which therefore may only grow at the end.
 */
#include "rules/core/identifiers/InstanzMenge.h"

#include <algorithm>
#include <numeric>

namespace olvernrules_48_0 {

TupelMenge::Platz InstanzMenge::insert(const RtInternalIdentifier& id) {
    auto kopf = findeKopf(id);
    if (!kopf) {
        kopf = static_cast<int>(koepfe_.size());
        koepfe_.emplace_back(id.getUsb(), id.getPfadName(), id.getSemanticIndexSpec());
        kopfNummern_.emplace(koepfe_.back(), *kopf);
    }
    return instanzen_.insert({*kopf, id.getIndizes()});
}

std::optional<std::size_t> InstanzMenge::find(const RtInternalIdentifier& id) const {
    const auto kopf = findeKopf(id);
    // An unknown head means that no instance with it was ever inserted, so the tuples need not be
    // searched.
    return kopf ? instanzen_.find({*kopf, id.getIndizes()}) : std::nullopt;
}

RtInternalIdentifier InstanzMenge::operator[](std::size_t nummer) const {
    const Tupel tupel = instanzen_[nummer];
    const auto& [usb, name, spec] = koepfe_[tupel.kopf];
    return {name, std::vector<int>(tupel.indizes.begin(), tupel.indizes.end()), usb, {}, spec};
}

std::vector<std::size_t> InstanzMenge::sortierteNummern() const {
    const auto kleiner = [this](std::size_t links, std::size_t rechts) {
        const Tupel a = instanzen_[links];
        const Tupel b = instanzen_[rechts];
        const auto& [usbA, nameA, specA] = koepfe_[a.kopf];
        const auto& [usbB, nameB, specB] = koepfe_[b.kopf];
        const auto ordnung = vergleicheInstanzen({usbA, a.indizes, nameA}, {usbB, b.indizes, nameB});
        // vergleicheInstanzen leaves the semantic index out, so it breaks ties here. This has to
        // give the same order as operator< of RtInternalIdentifier.
        return ordnung != 0 ? ordnung < 0 : specA < specB;
    };
    std::vector<std::size_t> nummern(size());
    std::iota(nummern.begin(), nummern.end(), 0);
    // Data comes in a few long sorted runs, one per field, which a merge sort gets through quickly.
    if (!std::ranges::is_sorted(nummern, kleiner)) std::ranges::stable_sort(nummern, kleiner);
    return nummern;
}

std::optional<int> InstanzMenge::findeKopf(const RtInternalIdentifier& id) const {
    const int usb = id.getUsb();
    // A tuple of references, compared directly with the stored heads thanks to std::less<>, so a
    // lookup copies no strings. std::tie needs an lvalue, hence the local usb.
    const auto kopf = std::tie(usb, id.getPfadName(), id.getSemanticIndexSpec());
    // The rows of a field tend to follow each other.
    if (!koepfe_.empty() && koepfe_.back() == kopf) return static_cast<int>(koepfe_.size()) - 1;
    const auto fund = kopfNummern_.find(kopf);
    return fund == kopfNummern_.end() ? std::nullopt : std::optional(fund->second);
}

}  // namespace olvernrules_48_0
