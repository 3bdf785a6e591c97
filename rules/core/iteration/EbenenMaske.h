#pragma once

#include <cstddef>
#include <vector>

namespace olvernrules_48_0 {

/// Which nesting levels a partial run leaves open (bit set) and which its relevant fields fix. Empty in a full run.
/// Bit 0 is the Usb level, the last bit the level of the running numbers, and the index levels lie between.
class EbenenMaske {
public:
    EbenenMaske() = default;
    /// All levels open.
    explicit EbenenMaske(std::size_t anzahlBits) : bits_(anzahlBits, true) {}

    bool istAktiv() const { return !bits_.empty(); }
    bool istLeer() const { return bits_.empty(); }
    std::size_t getAnzahlBits() const { return bits_.size(); }

    /// Never reads the last bit: every level from there on is open.
    bool ebeneOffen(std::size_t ebene) const { return istLeer() || ebene >= bits_.size() - 1 || bits_[ebene]; }
    bool letzteEbeneOffen() const { return istLeer() || bits_.back(); }

    /// Both throw `std::out_of_range` when the mask has no such bit.
    void schliesseEbene(std::size_t ebene) { bits_.at(ebene) = false; }
    void schliesseLetzteEbene() { schliesseEbene(bits_.size() - 1); }

    bool operator==(const EbenenMaske&) const = default;

private:
    std::vector<bool> bits_;
};

}  // namespace olvernrules_48_0
