#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace olvernrules_48_0 {

/// A number and the indices below it. Views the indices.
struct Tupel {
    int kopf;
    std::span<const int> indizes;
};

/// A hash set of index tuples that numbers them from 0 in the order of their arrival.
/// All tuples lie in one array, so that a field with 99,999 rows costs a few allocations and about 40 bytes a row.
class TupelMenge {
public:
    struct Platz {
        std::size_t nummer;
        bool neu;
    };

    /// `tupel` must not view this set.
    Platz insert(Tupel tupel);
    std::optional<std::size_t> find(Tupel tupel) const;

    std::size_t size() const { return eintraege_.size(); }
    /// Valid until the next `insert`.
    Tupel operator[](std::size_t nummer) const;

private:
    struct Eintrag {
        std::uint32_t hash;
        std::uint32_t naechsterImFach;
        std::uint32_t anfang;
        std::uint32_t anzahl;
        int kopf;
    };

    std::optional<std::size_t> find(Tupel tupel, std::uint32_t hash) const;
    void verkette(std::size_t nummer);
    void vergroessere();

    std::vector<Eintrag> eintraege_;
    std::vector<int> indizes_;
    /// The first entry of each chain. The size is 0 or a power of two.
    std::vector<std::uint32_t> faecher_;
};

}  // namespace olvernrules_48_0
