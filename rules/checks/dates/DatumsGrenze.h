#pragma once

#include <cstdint>
#include <string>

namespace olvernrules_48_0 {

/// Which bound of a date range is meant.
class DatumsGrenze {
public:
    static const DatumsGrenze Anfang;
    static const DatumsGrenze Ende;

    static const DatumsGrenze& fromBool(bool istAnfang) { return istAnfang ? Anfang : Ende; }

    /// 0 or 1: the index of the bound in a parsed range.
    constexpr std::int64_t getWert() const { return wert_; }
    bool operator==(const DatumsGrenze&) const = default;

private:
    explicit constexpr DatumsGrenze(std::int64_t wert) : wert_(wert) {}

    std::int64_t wert_;
};

inline constexpr DatumsGrenze DatumsGrenze::Anfang{0};
inline constexpr DatumsGrenze DatumsGrenze::Ende{1};

/// The month that completes a bound without one.
inline std::string getGrenzMonat(const DatumsGrenze& grenze) {
    return grenze == DatumsGrenze::Anfang ? "01" : "12";
}

}  // namespace olvernrules_48_0
