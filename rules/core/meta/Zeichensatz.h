#pragma once

#include <bitset>
#include <cstddef>

namespace olvernrules_48_0 {

/// The UTF-16 code units allowed in the values of a data kind. One bit each (8 KiB), since every character of every
/// value is looked up: hold it by reference.
class Zeichensatz {
public:
    void insert(char16_t zeichen) { erlaubt_[zeichen] = true; }
    /// Both bounds are included.
    void insert(char16_t erstes, char16_t letztes) {
        for (std::size_t zeichen = erstes; zeichen <= letztes; ++zeichen) erlaubt_[zeichen] = true;
    }

    bool contains(char16_t zeichen) const { return erlaubt_[zeichen]; }
    bool empty() const { return erlaubt_.none(); }
    std::size_t size() const { return erlaubt_.count(); }

private:
    std::bitset<0x10000> erlaubt_;
};

}  // namespace olvernrules_48_0
