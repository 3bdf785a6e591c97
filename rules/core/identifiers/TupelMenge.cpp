/*
 * Tuples of differing length lie back to back in one index array, and chained buckets lead to them
 * by entry number instead of by pointer. A lookup hashes the tuple, picks a bucket by the low bits
 * and walks its chain; an insert runs the same lookup first and appends only what it did not find.
 * Nothing is removed or reordered, so a number once handed out keeps naming the same tuple.
 */
#include "rules/core/identifiers/TupelMenge.h"

#include <algorithm>
#include <limits>

namespace olvernrules_48_0 {

namespace {

constexpr std::uint32_t kettenEnde = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t ersteFachzahl = 16;

/// The last value is added unmixed: consecutive rows fall into neighbouring buckets, which keeps a long list in the
/// processor's cache.
std::uint32_t hashVon(Tupel tupel) {
    // The 1 is added in 64 bits: a hash of 0 still gets mixed, and the highest 32-bit value does
    // not wrap to 0.
    constexpr std::uint64_t goldenerSchnitt = 0x9e3779b97f4a7c15;
    auto hash = static_cast<std::uint32_t>(tupel.kopf);
    for (const int index : tupel.indizes) {
        const auto gemischt = static_cast<std::uint32_t>(((hash + 1ULL) * goldenerSchnitt) >> 32);
        hash = gemischt + static_cast<std::uint32_t>(index);
    }
    return hash;
}

}  // namespace

TupelMenge::Platz TupelMenge::insert(Tupel tupel) {
    const std::uint32_t hash = hashVon(tupel);
    if (const auto nummer = find(tupel, hash)) return {.nummer = *nummer, .neu = false};

    // Growing must come before the append, because it relinks each entry present; the new one is
    // linked once, below. An empty set has 0 entries and 0 buckets, so the first insert comes
    // through here too.
    if (size() == faecher_.size()) vergroessere();
    const auto anfang = static_cast<std::uint32_t>(indizes_.size());
    indizes_.insert(indizes_.end(), tupel.indizes.begin(), tupel.indizes.end());
    eintraege_.push_back({.hash = hash,
                          .naechsterImFach = kettenEnde,
                          .anfang = anfang,
                          .anzahl = static_cast<std::uint32_t>(tupel.indizes.size()),
                          .kopf = tupel.kopf});
    verkette(size() - 1);
    return {.nummer = size() - 1, .neu = true};
}

std::optional<std::size_t> TupelMenge::find(Tupel tupel) const {
    return find(tupel, hashVon(tupel));
}

Tupel TupelMenge::operator[](std::size_t nummer) const {
    const Eintrag& eintrag = eintraege_[nummer];
    return {eintrag.kopf, std::span(indizes_).subspan(eintrag.anfang, eintrag.anzahl)};
}

std::optional<std::size_t> TupelMenge::find(Tupel tupel, std::uint32_t hash) const {
    if (faecher_.empty()) return std::nullopt;
    for (auto nummer = faecher_[hash & (faecher_.size() - 1)]; nummer != kettenEnde;
         nummer = eintraege_[nummer].naechsterImFach) {
        // The stored hash rules out most other tuples of the bucket without touching their
        // indices.
        if (eintraege_[nummer].hash != hash) continue;
        const Tupel kandidat = (*this)[nummer];
        if (kandidat.kopf == tupel.kopf && std::ranges::equal(kandidat.indizes, tupel.indizes)) return nummer;
    }
    return std::nullopt;
}

void TupelMenge::verkette(std::size_t nummer) {
    Eintrag& eintrag = eintraege_[nummer];
    // The mask replaces a remainder only because the bucket count is a power of two: with 16
    // buckets, hash 35 goes to bucket 3.
    std::uint32_t& fach = faecher_[eintrag.hash & (faecher_.size() - 1)];
    eintrag.naechsterImFach = fach;
    fach = static_cast<std::uint32_t>(nummer);
}

void TupelMenge::vergroessere() {
    faecher_.assign(std::max(ersteFachzahl, 2 * faecher_.size()), kettenEnde);
    eintraege_.reserve(faecher_.size());
    // The old chains are gone after `assign`, so all entries are linked anew, from their stored
    // hashes.
    for (std::size_t nummer = 0; nummer < size(); ++nummer) verkette(nummer);
}

}  // namespace olvernrules_48_0
